object FormPresion: TFormPresion
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  BorderWidth = 3
  Caption = 'Unidades de presión'
  ClientHeight = 357
  ClientWidth = 654
  Color = 16117735
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = 'Segoe UI'
  Font.Style = []
  Position = poMainFormCenter
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 648
    Height = 309
    Align = alTop
    BevelOuter = bvNone
    Color = clWhite
    ParentBackground = False
    TabOrder = 1
    object Label1: TLabel
      Left = 4
      Top = 20
      Width = 178
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'atmósfera física [atm]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label2: TLabel
      Left = 4
      Top = 53
      Width = 178
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'bar'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label3: TLabel
      Left = 4
      Top = 86
      Width = 178
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'mili bar'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label4: TLabel
      Left = 4
      Top = 119
      Width = 178
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'pascal (pa)'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label5: TLabel
      Left = 4
      Top = 152
      Width = 178
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'hecto pascal (hpa)'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label6: TLabel
      Left = 4
      Top = 267
      Width = 178
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'pulgada de París de Hg (a 0 C)'
      Font.Color = clTeal
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label7: TLabel
      Left = 4
      Top = 234
      Width = 178
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'milímetros de Hg (a 15 C)'
      Font.Color = clTeal
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label8: TLabel
      Left = 332
      Top = 53
      Width = 175
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'metros de agua (a 4 C)'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label9: TLabel
      Left = 332
      Top = 86
      Width = 175
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'pulgadas de Hg (a 0 C)'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label10: TLabel
      Left = 332
      Top = 119
      Width = 175
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'pulgadas de agua (a 4 C)'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label11: TLabel
      Left = 332
      Top = 152
      Width = 175
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'atm métrica (kg/cm²)'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label13: TLabel
      Left = 332
      Top = 185
      Width = 175
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'libra/pulgada² (psi)'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label15: TLabel
      Left = 332
      Top = 218
      Width = 175
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'libra/pie²'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label16: TLabel
      Left = 332
      Top = 20
      Width = 175
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'milímetros de Hg (a 0 C)'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label18: TLabel
      Left = 4
      Top = 185
      Width = 178
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'kilo pascal (kpa)'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Edit1: TEdit
      Left = 190
      Top = 16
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
      Left = 190
      Top = 49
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
      Left = 190
      Top = 82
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
      Left = 190
      Top = 115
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
      Left = 190
      Top = 148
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
      Left = 515
      Top = 16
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
      Left = 515
      Top = 49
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
      Left = 515
      Top = 82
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
      Left = 515
      Top = 115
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
      Left = 515
      Top = 148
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
      Left = 515
      Top = 181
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
      Left = 515
      Top = 214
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
      Left = 190
      Top = 230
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
      Left = 190
      Top = 263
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
      Left = 190
      Top = 181
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 14
      Text = '0'
      OnChange = Edit15Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
  end
  object BitBtn1: TBitBtn
    Left = 548
    Top = 316
    Width = 92
    Height = 27
    Caption = 'Volver'
    Kind = bkOK
    Cancel = True
    TabOrder = 0
  end
end
