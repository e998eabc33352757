object FormPie: TFormPie
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  BorderWidth = 3
  Caption = ' Pies <--> centímetros'
  ClientHeight = 334
  ClientWidth = 570
  Color = 16117735
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Icon.Archivo = 'UnidadPresentacion_Icono.ico'
  Position = poOwnerFormCenter
  ShowHint = True
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 570
    Height = 265
    Align = alTop
    BevelOuter = bvNone
    Color = clWhite
    ParentBackground = False
    TabOrder = 0
    object RadioGroup1: TRadioGroup
      Left = 10
      Top = 6
      Width = 550
      Height = 46
      Caption = 'Ajustar a:'
      Font.Color = clBlack
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
      TabOrder = 3
    end
    object RadioButton1: TRadioButton
      Left = 22
      Top = 25
      Width = 76
      Height = 17
      Caption = 'decimales'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 4
      OnClick = RadioButton1Click
    end
    object RadioButton2: TRadioButton
      Left = 104
      Top = 25
      Width = 68
      Height = 17
      Caption = 'pulgada'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 5
      OnClick = RadioButton2Click
    end
    object RadioButton3: TRadioButton
      Left = 178
      Top = 25
      Width = 56
      Height = 17
      Caption = '1/2 "'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 6
      OnClick = RadioButton3Click
    end
    object RadioButton4: TRadioButton
      Left = 240
      Top = 25
      Width = 56
      Height = 17
      Caption = '1/4 "'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 7
      OnClick = RadioButton4Click
    end
    object RadioButton5: TRadioButton
      Left = 302
      Top = 25
      Width = 56
      Height = 17
      Caption = '1/8 "'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 8
      OnClick = RadioButton5Click
    end
    object RadioButton6: TRadioButton
      Left = 364
      Top = 25
      Width = 60
      Height = 17
      Caption = '1/16 "'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 9
      OnClick = RadioButton5Click
    end
    object RadioButton7: TRadioButton
      Left = 430
      Top = 25
      Width = 60
      Height = 17
      Caption = '1/32 "'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 10
      OnClick = RadioButton5Click
    end
    object RadioButton8: TRadioButton
      Left = 496
      Top = 25
      Width = 60
      Height = 17
      Caption = '1/64 "'
      Checked = True
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 11
      TabStop = True
      OnClick = RadioButton5Click
    end
    object Panel2: TPanel
      Left = 10
      Top = 62
      Width = 250
      Height = 192
      BevelOuter = bvLowered
      Color = 16250868
      ParentBackground = False
      TabOrder = 0
      object Label1: TLabel
        Left = 14
        Top = 22
        Width = 24
        Height = 15
        Caption = 'Pies'
        Font.Color = clBlack
        Font.Height = -12
        Font.Name = 'Segoe UI Semibold'
        Font.Style = [fsBold]
        ParentFont = False
      end
      object Label3: TLabel
        Left = 106
        Top = 22
        Width = 52
        Height = 15
        Caption = 'Pulgadas'
        Font.Color = clBlack
        Font.Height = -12
        Font.Name = 'Segoe UI Semibold'
        Font.Style = [fsBold]
        ParentFont = False
      end
      object Bevel1: TBevel
        Left = 176
        Top = 57
        Width = 52
        Height = 3
        Shape = bsTopLine
      end
      object Edit2: TEdit
        Left = 14
        Top = 43
        Width = 84
        Height = 23
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        TabOrder = 0
        Text = '0'
        OnKeyPress = Edit2KeyPress
      end
      object Edit3: TEdit
        Left = 106
        Top = 43
        Width = 58
        Height = 23
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        TabOrder = 1
        Text = '0'
        OnKeyPress = Edit3KeyPress
      end
      object Edit4: TEdit
        Left = 176
        Top = 30
        Width = 52
        Height = 23
        Alignment = taCenter
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        TabOrder = 2
        Text = '0'
        OnKeyPress = Edit4KeyPress
      end
      object Edit5: TEdit
        Left = 176
        Top = 63
        Width = 52
        Height = 23
        Alignment = taCenter
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        TabOrder = 3
        Text = '1'
        OnKeyPress = Edit5KeyPress
      end
      object SpeedButton1: TSpeedButton
        Left = 48
        Top = 130
        Width = 70
        Height = 26
        Hint = 'Medida anterior'
        Caption = 'Ant'
        Flat = True
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        Glyph.Archivo = 'UnidadPie_SpeedButton1.png'
        ParentFont = False
        OnClick = SpeedButton1Click
      end
      object SpeedButton2: TSpeedButton
        Left = 132
        Top = 130
        Width = 70
        Height = 26
        Hint = 'Medida siguiente'
        Caption = 'Sig'
        Flat = True
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        Layout = blGlyphRight
        Glyph.Archivo = 'UnidadPie_SpeedButton2.png'
        ParentFont = False
        OnClick = SpeedButton2Click
      end
    end
    object BitBtn1: TBitBtn
      Left = 270
      Top = 110
      Width = 92
      Height = 30
      Hint = 'Convertir a centímetros'
      Caption = #39' a cm'
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      Layout = blGlyphRight
      Glyph.Archivo = 'UnidadPie_BitBtn1.png'
      ParentFont = False
      TabOrder = 1
      OnClick = BitBtn1Click
    end
    object BitBtn2: TBitBtn
      Left = 270
      Top = 152
      Width = 92
      Height = 30
      Hint = 'Convertir a pies'
      Caption = 'cm a '#39
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      Glyph.Archivo = 'UnidadPie_BitBtn2.png'
      ParentFont = False
      TabOrder = 2
      OnClick = BitBtn2Click
    end
    object Panel3: TPanel
      Left = 372
      Top = 62
      Width = 188
      Height = 192
      BevelOuter = bvLowered
      Color = 16250868
      ParentBackground = False
      TabOrder = 12
      object Label2: TLabel
        Left = 14
        Top = 22
        Width = 160
        Height = 15
        Alignment = taCenter
        AutoSize = False
        Caption = 'Centímetros'
        Font.Color = clBlack
        Font.Height = -12
        Font.Name = 'Segoe UI Semibold'
        Font.Style = [fsBold]
        ParentFont = False
      end
      object Edit1: TEdit
        Left = 14
        Top = 43
        Width = 160
        Height = 23
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        TabOrder = 0
        Text = '0'
        OnKeyPress = Edit1KeyPress
      end
      object RadioGroup2: TRadioGroup
        Left = 14
        Top = 80
        Width = 160
        Height = 42
        TabOrder = 1
      end
      object RadioButton9: TRadioButton
        Left = 26
        Top = 96
        Width = 40
        Height = 17
        Caption = 'm'
        Font.Color = clNavy
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        TabOrder = 2
        OnClick = RadioButton9Click
      end
      object RadioButton10: TRadioButton
        Left = 74
        Top = 96
        Width = 40
        Height = 17
        Caption = 'cm'
        Checked = True
        Font.Color = clNavy
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        TabOrder = 3
        TabStop = True
        OnClick = RadioButton10Click
      end
      object RadioButton11: TRadioButton
        Left = 122
        Top = 96
        Width = 44
        Height = 17
        Caption = 'mm'
        Font.Color = clNavy
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        TabOrder = 4
        OnClick = RadioButton11Click
      end
    end
  end
  object BitBtn3: TBitBtn
    Left = 478
    Top = 278
    Width = 80
    Height = 27
    Caption = 'Volver'
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    Kind = bkOK
    ParentFont = False
    TabOrder = 1
  end
  object StatusBar1: TStatusBar
    Left = 0
    Top = 315
    Width = 570
    Height = 19
    AutoHint = True
    Panels = <>
    SimplePanel = True
  end
end
