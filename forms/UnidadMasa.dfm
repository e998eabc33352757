object FormMasa: TFormMasa
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  BorderWidth = 3
  Caption = 'Unidades de masa'
  ClientHeight = 432
  ClientWidth = 724
  Color = 16117735
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Position = poMainFormCenter
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 718
    Height = 385
    Align = alTop
    BevelOuter = bvNone
    Color = clWhite
    ParentBackground = False
    TabOrder = 0
    Font.Height = -12
    Font.Name = 'Segoe UI'
    ParentFont = False
    object Bevel1: TBevel
      Left = 6
      Top = 8
      Width = 228
      Height = 158
      Shape = bsFrame
    end
    object Bevel2: TBevel
      Left = 6
      Top = 176
      Width = 228
      Height = 36
      Shape = bsFrame
    end
    object Bevel3: TBevel
      Left = 6
      Top = 222
      Width = 228
      Height = 126
      Shape = bsFrame
    end
    object Bevel4: TBevel
      Left = 238
      Top = 8
      Width = 480
      Height = 250
      Shape = bsFrame
    end
    object Bevel5: TBevel
      Left = 238
      Top = 262
      Width = 2
      Height = 96
      Shape = bsLeftLine
    end
    object Bevel6: TBevel
      Left = 482
      Top = 262
      Width = 2
      Height = 96
      Shape = bsRightLine
    end
    object Bevel7: TBevel
      Left = 238
      Top = 356
      Width = 246
      Height = 2
      Shape = bsBottomLine
    end
    object Label1: TLabel
      Left = 9
      Top = 18
      Width = 88
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'tonelada'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label2: TLabel
      Left = 9
      Top = 48
      Width = 88
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'kilogramo'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label3: TLabel
      Left = 9
      Top = 78
      Width = 88
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'gramo'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label25: TLabel
      Left = 9
      Top = 108
      Width = 88
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'miligramo'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label26: TLabel
      Left = 9
      Top = 138
      Width = 88
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'quilate'
      Hint = 'quilate métrico'
      ParentShowHint = False
      ShowHint = True
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label4: TLabel
      Left = 9
      Top = 183
      Width = 88
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'unidad MKpS'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label21: TLabel
      Left = 9
      Top = 228
      Width = 88
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'uma - C12'
      Font.Color = clGreen
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label22: TLabel
      Left = 9
      Top = 258
      Width = 88
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'uma - O16'
      Font.Color = clGreen
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label23: TLabel
      Left = 9
      Top = 288
      Width = 88
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'uma - H1'
      Font.Color = clGreen
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label24: TLabel
      Left = 9
      Top = 318
      Width = 88
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'avogramo'
      Font.Color = clGreen
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label5: TLabel
      Left = 235
      Top = 18
      Width = 112
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'tonelada larga'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label6: TLabel
      Left = 235
      Top = 48
      Width = 112
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'tonelada corta'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label7: TLabel
      Left = 235
      Top = 78
      Width = 112
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'gross cwt'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label8: TLabel
      Left = 235
      Top = 108
      Width = 112
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'net cwt'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label11: TLabel
      Left = 235
      Top = 138
      Width = 112
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'slug'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label20: TLabel
      Left = 235
      Top = 168
      Width = 112
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'hyl'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label9: TLabel
      Left = 235
      Top = 198
      Width = 112
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'lb avoird.'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label10: TLabel
      Left = 235
      Top = 228
      Width = 112
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'lb apot. o troy'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label28: TLabel
      Left = 235
      Top = 273
      Width = 112
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'wey'
      Font.Color = clTeal
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label29: TLabel
      Left = 235
      Top = 303
      Width = 112
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'truss'
      Font.Color = clTeal
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label30: TLabel
      Left = 235
      Top = 333
      Width = 112
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'stone'
      Font.Color = clTeal
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label13: TLabel
      Left = 482
      Top = 18
      Width = 102
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'oz apot. o troy'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label12: TLabel
      Left = 482
      Top = 48
      Width = 102
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'oz avoird.'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label14: TLabel
      Left = 482
      Top = 78
      Width = 102
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'dram apot.'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label15: TLabel
      Left = 482
      Top = 108
      Width = 102
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'dram avoird.'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label16: TLabel
      Left = 482
      Top = 138
      Width = 102
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'pennyweight'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label17: TLabel
      Left = 482
      Top = 168
      Width = 102
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'scruple apot.'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label19: TLabel
      Left = 482
      Top = 198
      Width = 102
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'carat troy'
      Hint = 'Londres - Nueva York; anterior a 1913'
      ParentShowHint = False
      ShowHint = True
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label18: TLabel
      Left = 482
      Top = 228
      Width = 102
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'grano'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Edit1: TEdit
      Left = 105
      Top = 14
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 0
      Text = '0'
      OnChange = Edit1Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit2: TEdit
      Left = 105
      Top = 44
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 1
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit3: TEdit
      Left = 105
      Top = 74
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 2
      Text = '0'
      OnChange = Edit3Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit4: TEdit
      Left = 105
      Top = 179
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 3
      Text = '0'
      OnChange = Edit4Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit5: TEdit
      Left = 105
      Top = 224
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 4
      Text = '0'
      OnChange = Edit5Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit6: TEdit
      Left = 105
      Top = 254
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 5
      Text = '0'
      OnChange = Edit6Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit7: TEdit
      Left = 105
      Top = 284
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 6
      Text = '0'
      OnChange = Edit7Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit8: TEdit
      Left = 105
      Top = 314
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 7
      Text = '0'
      OnChange = Edit8Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit9: TEdit
      Left = 355
      Top = 14
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 8
      Text = '0'
      OnChange = Edit9Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit10: TEdit
      Left = 355
      Top = 44
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 9
      Text = '0'
      OnChange = Edit10Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit11: TEdit
      Left = 355
      Top = 74
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 10
      Text = '0'
      OnChange = Edit11Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit12: TEdit
      Left = 355
      Top = 104
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 11
      Text = '0'
      OnChange = Edit12Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit13: TEdit
      Left = 355
      Top = 134
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 12
      Text = '0'
      OnChange = Edit13Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit14: TEdit
      Left = 355
      Top = 194
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 13
      Text = '0'
      OnChange = Edit14Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit15: TEdit
      Left = 355
      Top = 224
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 14
      Text = '0'
      OnChange = Edit15Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit16: TEdit
      Left = 592
      Top = 14
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 15
      Text = '0'
      OnChange = Edit16Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit17: TEdit
      Left = 592
      Top = 44
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 16
      Text = '0'
      OnChange = Edit17Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit18: TEdit
      Left = 592
      Top = 74
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 17
      Text = '0'
      OnChange = Edit18Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit19: TEdit
      Left = 592
      Top = 104
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 18
      Text = '0'
      OnChange = Edit19Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit20: TEdit
      Left = 592
      Top = 134
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 19
      Text = '0'
      OnChange = Edit20Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit21: TEdit
      Left = 592
      Top = 164
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 20
      Text = '0'
      OnChange = Edit21Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit22: TEdit
      Left = 592
      Top = 194
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 21
      Text = '0'
      OnChange = Edit22Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit23: TEdit
      Left = 592
      Top = 224
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 22
      Text = '0'
      OnChange = Edit23Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit24: TEdit
      Left = 355
      Top = 164
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 23
      Text = '0'
      OnChange = Edit24Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit28: TEdit
      Left = 355
      Top = 269
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 24
      Text = '0'
      OnChange = Edit28Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit29: TEdit
      Left = 355
      Top = 299
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 25
      Text = '0'
      OnChange = Edit29Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit30: TEdit
      Left = 355
      Top = 329
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 26
      Text = '0'
      OnChange = Edit30Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit25: TEdit
      Left = 105
      Top = 104
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 27
      Text = '0'
      OnChange = Edit25Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit26: TEdit
      Left = 105
      Top = 134
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 28
      Text = '0'
      OnChange = Edit26Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
  end
  object BitBtn1: TBitBtn
    Left = 618
    Top = 392
    Width = 92
    Height = 27
    Caption = 'Volver'
    Kind = bkOK
    TabOrder = 1
  end
end
