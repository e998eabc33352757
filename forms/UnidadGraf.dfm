object FormGraf: TFormGraf
  Left = 300
  Top = 200
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  BorderWidth = 3
  Caption = 'Unidades gráficas'
  ClientHeight = 254
  ClientWidth = 525
  Color = 16117735
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Icon.Archivo = 'UnidadGraf_Icono.png'
  Position = poOwnerFormCenter
  PixelsPerInch = 96
  TextHeight = 13
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 525
    Height = 201
    Align = alTop
    BevelOuter = bvNone
    Color = clWhite
    ParentBackground = False
    TabOrder = 0
    object Label1: TLabel
      Left = 0
      Top = 24
      Width = 102
      Height = 17
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'twip'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label2: TLabel
      Left = 0
      Top = 88
      Width = 102
      Height = 17
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'punto'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label3: TLabel
      Left = 0
      Top = 120
      Width = 102
      Height = 17
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'carácter'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label4: TLabel
      Left = 304
      Top = 24
      Width = 58
      Height = 17
      Caption = 'milímetro'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label5: TLabel
      Left = 298
      Top = 56
      Width = 64
      Height = 17
      Caption = 'centímetro'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label6: TLabel
      Left = 0
      Top = 152
      Width = 102
      Height = 17
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'pulgada'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label7: TLabel
      Left = 0
      Top = 56
      Width = 102
      Height = 17
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'pixel'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Panel2: TPanel
      Left = 333
      Top = 109
      Width = 161
      Height = 49
      BevelOuter = bvLowered
      Caption = 'Panel2'
      TabOrder = 0
    end
    object Edit1: TEdit
      Left = 117
      Top = 21
      Width = 121
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      ParentFont = False
      TabOrder = 1
      Text = '0'
      OnChange = Edit1Change
      OnEnter = Edit1Enter
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit2: TEdit
      Left = 117
      Top = 85
      Width = 121
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      ParentFont = False
      TabOrder = 2
      Text = '0'
      OnChange = Edit2Change
      OnEnter = Edit2Enter
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit3: TEdit
      Left = 117
      Top = 117
      Width = 121
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      ParentFont = False
      TabOrder = 3
      Text = '0'
      OnChange = Edit3Change
      OnEnter = Edit3Enter
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit4: TEdit
      Left = 373
      Top = 21
      Width = 121
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      ParentFont = False
      TabOrder = 4
      Text = '0'
      OnChange = Edit4Change
      OnEnter = Edit4Enter
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit5: TEdit
      Left = 373
      Top = 53
      Width = 121
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      ParentFont = False
      TabOrder = 5
      Text = '0'
      OnChange = Edit5Change
      OnEnter = Edit5Enter
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit6: TEdit
      Left = 117
      Top = 149
      Width = 121
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      ParentFont = False
      TabOrder = 6
      Text = '0'
      OnChange = Edit6Change
      OnEnter = Edit6Enter
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit7: TEdit
      Left = 117
      Top = 53
      Width = 121
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      ParentFont = False
      TabOrder = 7
      Text = '0'
      OnChange = Edit7Change
      OnEnter = Edit7Enter
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object TrackBar1: TTrackBar
      Left = 339
      Top = 116
      Width = 145
      Height = 29
      Max = 100
      TabOrder = 8
      TickMarks = tmTopLeft
      TickStyle = tsManual
      OnChange = TrackBar1Change
      OnEnter = TrackBar1Enter
    end
    object Panel3: TPanel
      Left = 349
      Top = 123
      Width = 122
      Height = 2
      BevelOuter = bvNone
      Color = clLime
      ParentBackground = False
      TabOrder = 9
      Visible = False
    end
  end
  object BitBtn1: TBitBtn
    Left = 430
    Top = 216
    Width = 75
    Height = 25
    Caption = 'Volver'
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Glyph.Archivo = 'UnidadGraf_BitBtn1.png'
    Kind = bkOK
    ParentFont = False
    TabOrder = 1
  end
end
