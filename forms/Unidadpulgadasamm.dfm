object Form1: TForm1
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  BorderWidth = 3
  Caption = ' Pulgadas <--> milímetros'
  ClientHeight = 333
  ClientWidth = 540
  Color = 16117735
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = 'Segoe UI'
  Font.Style = []
  Icon.Archivo = 'UnidadPresentacion_Icono.ico'
  Position = poOwnerFormCenter
  ShowHint = True
  OnCanResize = FormCanResize
  OnCreate = FormCreate
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 540
    Height = 265
    Align = alTop
    BevelOuter = bvNone
    Color = clWhite
    ParentBackground = False
    TabOrder = 0
    object RadioGroup1: TRadioGroup
      Left = 10
      Top = 6
      Width = 520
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
      Width = 80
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
      Left = 112
      Top = 25
      Width = 64
      Height = 17
      Caption = '1/2 "'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 5
      OnClick = RadioButton2Click
    end
    object RadioButton3: TRadioButton
      Left = 176
      Top = 25
      Width = 64
      Height = 17
      Caption = '1/4 "'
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
      Width = 64
      Height = 17
      Caption = '1/8 "'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 7
      OnClick = RadioButton3Click
    end
    object RadioButton5: TRadioButton
      Left = 304
      Top = 25
      Width = 64
      Height = 17
      Caption = '1/16 "'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 8
      OnClick = RadioButton3Click
    end
    object RadioButton6: TRadioButton
      Left = 376
      Top = 25
      Width = 64
      Height = 17
      Caption = '1/32 "'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 9
      OnClick = RadioButton3Click
    end
    object RadioButton7: TRadioButton
      Left = 448
      Top = 25
      Width = 64
      Height = 17
      Caption = '1/64 "'
      Checked = True
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 10
      TabStop = True
      OnClick = RadioButton3Click
    end
    object Label1: TLabel
      Left = 14
      Top = 60
      Width = 60
      Height = 15
      Caption = 'Pulgadas'
      Font.Color = clBlack
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label4: TLabel
      Left = 334
      Top = 60
      Width = 70
      Height = 15
      Caption = 'Milímetros'
      Font.Color = clBlack
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Panel2: TPanel
      Left = 10
      Top = 78
      Width = 220
      Height = 176
      BevelOuter = bvLowered
      Color = 16250868
      ParentBackground = False
      TabOrder = 0
      object Label2: TLabel
        Left = 12
        Top = 14
        Width = 70
        Height = 15
        Caption = 'Parte entera'
      end
      object Label3: TLabel
        Left = 142
        Top = 8
        Width = 50
        Height = 15
        Caption = 'Fracción'
      end
      object Bevel1: TBevel
        Left = 142
        Top = 55
        Width = 62
        Height = 3
        Shape = bsTopLine
      end
      object Edit1: TEdit
        Left = 12
        Top = 40
        Width = 112
        Height = 23
        MaxLength = 10
        TabOrder = 0
        Text = '0'
        OnKeyPress = Edit1KeyPress
      end
      object Edit2: TEdit
        Left = 142
        Top = 28
        Width = 62
        Height = 23
        Alignment = taCenter
        TabOrder = 1
        Text = '0'
        OnKeyPress = Edit2KeyPress
      end
      object Edit3: TEdit
        Left = 142
        Top = 61
        Width = 62
        Height = 23
        Alignment = taCenter
        TabOrder = 2
        Text = '1'
        OnKeyPress = Edit3KeyPress
      end
      object SpeedButton1: TSpeedButton
        Left = 30
        Top = 122
        Width = 72
        Height = 26
        Hint = 'Medida anterior'
        Caption = 'Ant'
        Flat = True
        Glyph.Archivo = 'Unidadpulgadasamm_SpeedButton1.png'
        OnClick = SpeedButton1Click
      end
      object SpeedButton2: TSpeedButton
        Left = 116
        Top = 122
        Width = 72
        Height = 26
        Hint = 'Medida siguiente'
        Caption = 'Sig'
        Flat = True
        Layout = blGlyphRight
        Glyph.Archivo = 'Unidadpulgadasamm_SpeedButton2.png'
        OnClick = SpeedButton2Click
      end
    end
    object BitBtn1: TBitBtn
      Left = 240
      Top = 118
      Width = 84
      Height = 30
      Hint = 'Convertir a mm'
      Caption = '" a mm'
      Layout = blGlyphRight
      Glyph.Archivo = 'Unidadpulgadasamm_BitBtn1.png'
      ParentShowHint = False
      ShowHint = True
      TabOrder = 1
      OnClick = BitBtn1Click
    end
    object BitBtn2: TBitBtn
      Left = 240
      Top = 160
      Width = 84
      Height = 30
      Hint = 'Convertir a pulgadas'
      Caption = 'mm a "'
      Glyph.Archivo = 'Unidadpulgadasamm_BitBtn2.png'
      ParentShowHint = False
      ShowHint = True
      TabOrder = 2
      OnClick = BitBtn2Click
    end
    object Panel3: TPanel
      Left = 334
      Top = 78
      Width = 196
      Height = 176
      BevelOuter = bvLowered
      Color = 16250868
      ParentBackground = False
      TabOrder = 11
      object Edit4: TEdit
        Left = 12
        Top = 40
        Width = 172
        Height = 23
        TabOrder = 0
        Text = '0'
        OnKeyPress = Edit4KeyPress
      end
      object Label5: TLabel
        Left = 12
        Top = 96
        Width = 150
        Height = 15
        Caption = '1 pulgada [inch, ("), in] ='
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = [fsItalic]
        ParentFont = False
      end
      object Label6: TLabel
        Left = 12
        Top = 116
        Width = 50
        Height = 15
        Caption = '25,4 mm'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = [fsItalic]
        ParentFont = False
      end
    end
  end
  object BitBtn3: TBitBtn
    Left = 450
    Top = 276
    Width = 80
    Height = 27
    Caption = 'Volver'
    Kind = bkOK
    TabOrder = 1
  end
  object StatusBar1: TStatusBar
    Left = 0
    Top = 314
    Width = 540
    Height = 19
    AutoHint = True
    Panels = <
      item
        Alignment = taCenter
        Width = 176
      end
      item
        Text = 'Precisión actual: 1/64'
        Width = 300
      end>
  end
end
