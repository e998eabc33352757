object FormVol: TFormVol
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  BorderWidth = 3
  Caption = 'Unidades de volumen y capacidad'
  ClientHeight = 485
  ClientWidth = 659
  Color = 16117735
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Icon.Archivo = 'Unidadvol_Icono.png'
  Position = poOwnerFormCenter
  object BitBtn1: TBitBtn
    Left = 576
    Top = 453
    Width = 75
    Height = 25
    Caption = 'Volver'
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    Kind = bkOK
    ParentFont = False
    TabOrder = 0
  end
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 659
    Height = 441
    Align = alTop
    BevelOuter = bvNone
    Color = clWhite
    ParentBackground = False
    TabOrder = 1
    object Bevel4: TBevel
      Left = 16
      Top = 8
      Width = 313
      Height = 157
      Shape = bsFrame
    end
    object Bevel1: TBevel
      Left = 16
      Top = 171
      Width = 313
      Height = 154
      Shape = bsFrame
    end
    object Bevel3: TBevel
      Left = 17
      Top = 331
      Width = 313
      Height = 97
      Shape = bsFrame
    end
    object Bevel2: TBevel
      Left = 336
      Top = 113
      Width = 313
      Height = 315
      Shape = bsFrame
    end
    object Label1: TLabel
      Left = 1
      Top = 20
      Width = 150
      Height = 15
      Alignment = taRightJustify
      Caption = 'metro cúbico [m'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label2: TLabel
      Left = 151
      Top = 17
      Width = 6
      Height = 15
      Alignment = taRightJustify
      Caption = '3'
      Font.Color = clNavy
      Font.Height = -9
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label3: TLabel
      Left = 157
      Top = 20
      Width = 4
      Height = 15
      Alignment = taRightJustify
      Caption = ']'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label4: TLabel
      Left = 1
      Top = 345
      Width = 160
      Height = 15
      Hint = 'equival. anterior a 1964'
      Alignment = taRightJustify
      Caption = 'litro de agua a 4 °C [l]'
      Font.Color = clTeal
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
      ParentShowHint = False
      ShowHint = True
    end
    object Label5: TLabel
      Left = 1
      Top = 78
      Width = 150
      Height = 15
      Alignment = taRightJustify
      Caption = 'centímetro cúbico [cm'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label6: TLabel
      Left = 151
      Top = 75
      Width = 6
      Height = 15
      Alignment = taRightJustify
      Caption = '3'
      Font.Color = clNavy
      Font.Height = -9
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label7: TLabel
      Left = 157
      Top = 78
      Width = 4
      Height = 15
      Alignment = taRightJustify
      Caption = ']'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label8: TLabel
      Left = 1
      Top = 372
      Width = 160
      Height = 15
      Hint = 'register ton'
      Alignment = taRightJustify
      Caption = 'tonelada de registro'
      Font.Color = clTeal
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
      ParentShowHint = False
      ShowHint = True
    end
    object Label9: TLabel
      Left = 1
      Top = 399
      Width = 160
      Height = 15
      Alignment = taRightJustify
      Caption = 'tonelada marina'
      Font.Color = clTeal
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label11: TLabel
      Left = 1
      Top = 183
      Width = 160
      Height = 15
      Alignment = taRightJustify
      Caption = 'pulgada cúbica [cu.in]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label12: TLabel
      Left = 1
      Top = 241
      Width = 160
      Height = 15
      Alignment = taRightJustify
      Caption = 'pie cúbico [cu.ft]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label13: TLabel
      Left = 1
      Top = 269
      Width = 160
      Height = 15
      Alignment = taRightJustify
      Caption = 'yarda cúbica [cu.yd]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label14: TLabel
      Left = 339
      Top = 78
      Width = 160
      Height = 15
      Alignment = taRightJustify
      Caption = 'galón imperial [gal]'
      Font.Color = clBlue
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label15: TLabel
      Left = 339
      Top = 49
      Width = 160
      Height = 15
      Alignment = taRightJustify
      Caption = 'cuarto [qt]'
      Font.Color = clBlue
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label16: TLabel
      Left = 339
      Top = 20
      Width = 160
      Height = 15
      Alignment = taRightJustify
      Caption = 'pinta [pt]'
      Font.Color = clBlue
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label17: TLabel
      Left = 339
      Top = 335
      Width = 160
      Height = 15
      Alignment = taRightJustify
      Caption = 'galón áridos [gal]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label18: TLabel
      Left = 339
      Top = 161
      Width = 160
      Height = 15
      Alignment = taRightJustify
      Caption = 'galón líquidos [gal]'
      Font.Color = clBlue
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Bevel5: TBevel
      Left = 336
      Top = 8
      Width = 313
      Height = 98
      Shape = bsFrame
    end
    object Label19: TLabel
      Left = 157
      Top = 49
      Width = 4
      Height = 15
      Alignment = taRightJustify
      Caption = ']'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label20: TLabel
      Left = 151
      Top = 46
      Width = 6
      Height = 15
      Alignment = taRightJustify
      Caption = '3'
      Font.Color = clNavy
      Font.Height = -9
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label21: TLabel
      Left = 1
      Top = 49
      Width = 150
      Height = 15
      Alignment = taRightJustify
      Caption = 'decímetro cúbico [dm'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label22: TLabel
      Left = 1
      Top = 136
      Width = 160
      Height = 15
      Alignment = taRightJustify
      Caption = 'litro [l]'
      Font.Color = clBlue
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label23: TLabel
      Left = 344
      Top = 16
      Caption = 'G.B.'
    end
    object Label24: TLabel
      Left = 1
      Top = 297
      Width = 160
      Height = 15
      Alignment = taRightJustify
      Caption = 'acre-pie'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label25: TLabel
      Left = 344
      Top = 128
      Caption = 'EE.UU.'
    end
    object Label26: TLabel
      Left = 339
      Top = 306
      Width = 160
      Height = 15
      Alignment = taRightJustify
      Caption = 'bushel [bu]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label27: TLabel
      Left = 339
      Top = 393
      Width = 160
      Height = 15
      Alignment = taRightJustify
      Caption = 'pinta [pt]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label28: TLabel
      Left = 339
      Top = 364
      Width = 160
      Height = 15
      Alignment = taRightJustify
      Caption = 'cuarto [qt]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label29: TLabel
      Left = 339
      Top = 190
      Width = 160
      Height = 15
      Alignment = taRightJustify
      Caption = 'cuarto [qt]'
      Font.Color = clBlue
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label30: TLabel
      Left = 339
      Top = 219
      Width = 160
      Height = 15
      Alignment = taRightJustify
      Caption = 'pinta [pt]'
      Font.Color = clBlue
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label31: TLabel
      Left = 339
      Top = 248
      Width = 160
      Height = 15
      Alignment = taRightJustify
      Caption = 'onza [fl oz]'
      Font.Color = clBlue
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label32: TLabel
      Left = 339
      Top = 277
      Width = 160
      Height = 15
      Alignment = taRightJustify
      Caption = 'dram [fl dr]'
      Font.Color = clBlue
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label33: TLabel
      Left = 1
      Top = 212
      Width = 160
      Height = 15
      Alignment = taRightJustify
      Caption = 'pie cuadrado-pulgada'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label34: TLabel
      Left = 1
      Top = 107
      Width = 160
      Height = 15
      Alignment = taRightJustify
      Caption = 'hectolitro[hl]'
      Font.Color = clBlue
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label10: TLabel
      Left = 339
      Top = 132
      Width = 160
      Height = 15
      Alignment = taRightJustify
      Caption = 'barril (petróleo)'
      Font.Color = clBlue
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Edit1: TEdit
      Left = 184
      Top = 16
      Width = 121
      Height = 23
      Color = 16117735
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 0
      Text = '0'
      OnChange = Edit1Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit2: TEdit
      Left = 184
      Top = 74
      Width = 121
      Height = 23
      Color = 16117735
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 1
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit3: TEdit
      Left = 184
      Top = 341
      Width = 121
      Height = 23
      Color = 16117735
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      Hint = 'litro de agua a 4 ºC'
      ParentShowHint = False
      ShowHint = True
      TabOrder = 2
      Text = '0'
      OnChange = Edit3Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit4: TEdit
      Left = 184
      Top = 179
      Width = 121
      Height = 23
      Color = 16117735
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 3
      Text = '0'
      OnChange = Edit4Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit5: TEdit
      Left = 184
      Top = 237
      Width = 121
      Height = 23
      Color = 16117735
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 4
      Text = '0'
      OnChange = Edit5Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit6: TEdit
      Left = 184
      Top = 265
      Width = 121
      Height = 23
      Color = 16117735
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 5
      Text = '0'
      OnChange = Edit6Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit7: TEdit
      Left = 520
      Top = 74
      Width = 121
      Height = 23
      Color = 16117735
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 6
      Text = '0'
      OnChange = Edit7Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit8: TEdit
      Left = 520
      Top = 45
      Width = 121
      Height = 23
      Color = 16117735
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 7
      Text = '0'
      OnChange = Edit8Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit9: TEdit
      Left = 520
      Top = 16
      Width = 121
      Height = 23
      Color = 16117735
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 8
      Text = '0'
      OnChange = Edit9Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit10: TEdit
      Left = 520
      Top = 331
      Width = 121
      Height = 23
      Color = 16117735
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 9
      Text = '0'
      OnChange = Edit10Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit11: TEdit
      Left = 520
      Top = 157
      Width = 121
      Height = 23
      Color = 16117735
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 10
      Text = '0'
      OnChange = Edit11Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit12: TEdit
      Left = 184
      Top = 368
      Width = 121
      Height = 23
      Color = 16117735
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 11
      Text = '0'
      OnChange = Edit12Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit13: TEdit
      Left = 184
      Top = 395
      Width = 121
      Height = 23
      Color = 16117735
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 12
      Text = '0'
      OnChange = Edit13Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit15: TEdit
      Left = 184
      Top = 45
      Width = 121
      Height = 23
      Color = 16117735
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 13
      Text = '0'
      OnChange = Edit15Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit16: TEdit
      Left = 184
      Top = 132
      Width = 121
      Height = 23
      Color = 16117735
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 14
      Text = '0'
      OnChange = Edit16Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit17: TEdit
      Left = 520
      Top = 186
      Width = 121
      Height = 23
      Color = 16117735
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 15
      Text = '0'
      OnChange = Edit17Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit18: TEdit
      Left = 520
      Top = 215
      Width = 121
      Height = 23
      Color = 16117735
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 16
      Text = '0'
      OnChange = Edit18Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit19: TEdit
      Left = 520
      Top = 244
      Width = 121
      Height = 23
      Color = 16117735
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 17
      Text = '0'
      OnChange = Edit19Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit20: TEdit
      Left = 520
      Top = 273
      Width = 121
      Height = 23
      Color = 16117735
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 18
      Text = '0'
      OnChange = Edit20Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit21: TEdit
      Left = 520
      Top = 302
      Width = 121
      Height = 23
      Color = 16117735
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 19
      Text = '0'
      OnChange = Edit21Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit22: TEdit
      Left = 184
      Top = 293
      Width = 121
      Height = 23
      Color = 16117735
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 20
      Text = '0'
      OnChange = Edit22Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit23: TEdit
      Left = 520
      Top = 389
      Width = 121
      Height = 23
      Color = 16117735
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 21
      Text = '0'
      OnChange = Edit23Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit24: TEdit
      Left = 520
      Top = 360
      Width = 121
      Height = 23
      Color = 16117735
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 22
      Text = '0'
      OnChange = Edit24Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit25: TEdit
      Left = 184
      Top = 208
      Width = 121
      Height = 23
      Color = 16117735
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 23
      Text = '0'
      OnChange = Edit25Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit26: TEdit
      Left = 184
      Top = 103
      Width = 121
      Height = 23
      Color = 16117735
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 24
      Text = '0'
      OnChange = Edit26Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit14: TEdit
      Left = 520
      Top = 128
      Width = 121
      Height = 23
      Color = 16117735
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 25
      Text = '0'
      OnChange = Edit14Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
  end
end
