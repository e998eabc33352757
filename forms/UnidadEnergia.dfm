object FormEnergia: TFormEnergia
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  Caption = 'Unidades de energía - trabajo - cant. de calor'
  ClientHeight = 447
  ClientWidth = 729
  Color = 16117735
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = 'Segoe UI'
  Font.Style = []
  Position = poMainFormCenter
  BorderWidth = 3
  ActiveControl = Edit1
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 723
    Height = 393
    BevelOuter = bvNone
    Color = clWhite
    ParentBackground = False
    TabOrder = 0
    Align = alTop
    object Label1: TLabel
      Left = 6
      Top = 16
      Width = 90
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'Joule'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label2: TLabel
      Left = 6
      Top = 50
      Width = 90
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'Coulomb.Volt'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label3: TLabel
      Left = 6
      Top = 84
      Width = 90
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'ergio'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label4: TLabel
      Left = 6
      Top = 118
      Width = 90
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'kwatt.hora'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label5: TLabel
      Left = 6
      Top = 152
      Width = 90
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'Watt.hora'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label28: TLabel
      Left = 6
      Top = 186
      Width = 90
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'acción'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label6: TLabel
      Left = 6
      Top = 220
      Width = 90
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'electrón.Volt'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label7: TLabel
      Left = 6
      Top = 254
      Width = 90
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'Mega eV'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label8: TLabel
      Left = 6
      Top = 288
      Width = 90
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'Rydberg'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label29: TLabel
      Left = 6
      Top = 322
      Width = 90
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'gramo masa'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
      Hint = 'según E=mC^2'
      ShowHint = True
    end
    object Label9: TLabel
      Left = 247
      Top = 16
      Width = 90
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'Newton.metro'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label10: TLabel
      Left = 247
      Top = 50
      Width = 90
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'kg.m'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label11: TLabel
      Left = 247
      Top = 84
      Width = 90
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'HP.hora'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label31: TLabel
      Left = 247
      Top = 118
      Width = 90
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'HP.hora (métr)'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label12: TLabel
      Left = 247
      Top = 152
      Width = 90
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'libra.pie'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label13: TLabel
      Left = 247
      Top = 186
      Width = 90
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'libra.pulgada'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label15: TLabel
      Left = 247
      Top = 220
      Width = 90
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'atm.cm'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label14: TLabel
      Left = 338
      Top = 216
      Width = 6
      Height = 11
      Caption = '3'
      Font.Color = clNavy
      Font.Height = -9
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label16: TLabel
      Left = 247
      Top = 254
      Width = 90
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'atm.pie'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label17: TLabel
      Left = 338
      Top = 250
      Width = 6
      Height = 11
      Caption = '3'
      Font.Color = clNavy
      Font.Height = -9
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label24: TLabel
      Left = 247
      Top = 288
      Width = 90
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'bboe'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
      Hint = 'barril de petróleo equivalente'
      ShowHint = True
    end
    object Label25: TLabel
      Left = 247
      Top = 322
      Width = 90
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'toe'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
      Hint = 'tonelada de petróleo equivalente'
      ShowHint = True
    end
    object Label30: TLabel
      Left = 247
      Top = 356
      Width = 90
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'quad'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
      Hint = 'cuadrillón (1E15 BTU)'
      ShowHint = True
    end
    object Label18: TLabel
      Left = 488
      Top = 16
      Width = 90
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'caloría (15 C)'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label19: TLabel
      Left = 488
      Top = 50
      Width = 90
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'kilocal (15 C)'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label20: TLabel
      Left = 488
      Top = 84
      Width = 90
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'BTU (ISO)'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label21: TLabel
      Left = 488
      Top = 118
      Width = 90
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'therm (EEG)'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label22: TLabel
      Left = 488
      Top = 152
      Width = 90
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'therm (US)'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label23: TLabel
      Left = 488
      Top = 186
      Width = 90
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'Celsius'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label26: TLabel
      Left = 488
      Top = 220
      Width = 90
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'tce'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
      Hint = 'tonelada de carbón equivalente'
      ShowHint = True
    end
    object Label27: TLabel
      Left = 488
      Top = 254
      Width = 90
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'ton TNT equiv.'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Edit1: TEdit
      Left = 104
      Top = 12
      Width = 138
      Height = 23
      TabOrder = 0
      Text = '0'
      Color = 16117735
      OnChange = Edit1Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit2: TEdit
      Left = 104
      Top = 46
      Width = 138
      Height = 23
      TabOrder = 1
      Text = '0'
      Color = 16117735
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit3: TEdit
      Left = 104
      Top = 80
      Width = 138
      Height = 23
      TabOrder = 2
      Text = '0'
      Color = 16117735
      OnChange = Edit3Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit4: TEdit
      Left = 104
      Top = 114
      Width = 138
      Height = 23
      TabOrder = 3
      Text = '0'
      Color = 16117735
      OnChange = Edit4Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit5: TEdit
      Left = 104
      Top = 148
      Width = 138
      Height = 23
      TabOrder = 4
      Text = '0'
      Color = 16117735
      OnChange = Edit5Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit6: TEdit
      Left = 104
      Top = 216
      Width = 138
      Height = 23
      TabOrder = 5
      Text = '0'
      Color = 16117735
      OnChange = Edit6Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit7: TEdit
      Left = 104
      Top = 250
      Width = 138
      Height = 23
      TabOrder = 6
      Text = '0'
      Color = 16117735
      OnChange = Edit7Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit8: TEdit
      Left = 104
      Top = 284
      Width = 138
      Height = 23
      TabOrder = 7
      Text = '0'
      Color = 16117735
      OnChange = Edit8Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit9: TEdit
      Left = 345
      Top = 12
      Width = 138
      Height = 23
      TabOrder = 8
      Text = '0'
      Color = 16117735
      OnChange = Edit9Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit10: TEdit
      Left = 345
      Top = 46
      Width = 138
      Height = 23
      TabOrder = 9
      Text = '0'
      Color = 16117735
      OnChange = Edit10Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit11: TEdit
      Left = 345
      Top = 80
      Width = 138
      Height = 23
      TabOrder = 10
      Text = '0'
      Color = 16117735
      OnChange = Edit11Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit12: TEdit
      Left = 345
      Top = 148
      Width = 138
      Height = 23
      TabOrder = 11
      Text = '0'
      Color = 16117735
      OnChange = Edit12Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit13: TEdit
      Left = 345
      Top = 182
      Width = 138
      Height = 23
      TabOrder = 12
      Text = '0'
      Color = 16117735
      OnChange = Edit13Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit14: TEdit
      Left = 345
      Top = 216
      Width = 138
      Height = 23
      TabOrder = 13
      Text = '0'
      Color = 16117735
      OnChange = Edit14Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit15: TEdit
      Left = 345
      Top = 250
      Width = 138
      Height = 23
      TabOrder = 14
      Text = '0'
      Color = 16117735
      OnChange = Edit15Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit16: TEdit
      Left = 586
      Top = 12
      Width = 138
      Height = 23
      TabOrder = 15
      Text = '0'
      Color = 16117735
      OnChange = Edit16Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit17: TEdit
      Left = 586
      Top = 46
      Width = 138
      Height = 23
      TabOrder = 16
      Text = '0'
      Color = 16117735
      OnChange = Edit17Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit18: TEdit
      Left = 586
      Top = 80
      Width = 138
      Height = 23
      TabOrder = 17
      Text = '0'
      Color = 16117735
      OnChange = Edit18Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit19: TEdit
      Left = 586
      Top = 114
      Width = 138
      Height = 23
      TabOrder = 18
      Text = '0'
      Color = 16117735
      OnChange = Edit19Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit20: TEdit
      Left = 586
      Top = 148
      Width = 138
      Height = 23
      TabOrder = 19
      Text = '0'
      Color = 16117735
      OnChange = Edit20Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit21: TEdit
      Left = 586
      Top = 182
      Width = 138
      Height = 23
      TabOrder = 20
      Text = '0'
      Color = 16117735
      OnChange = Edit21Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit22: TEdit
      Left = 345
      Top = 284
      Width = 138
      Height = 23
      TabOrder = 21
      Text = '0'
      Color = 16117735
      OnChange = Edit22Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit23: TEdit
      Left = 345
      Top = 318
      Width = 138
      Height = 23
      TabOrder = 22
      Text = '0'
      Color = 16117735
      OnChange = Edit23Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit24: TEdit
      Left = 586
      Top = 216
      Width = 138
      Height = 23
      TabOrder = 23
      Text = '0'
      Color = 16117735
      OnChange = Edit24Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit25: TEdit
      Left = 586
      Top = 250
      Width = 138
      Height = 23
      TabOrder = 24
      Text = '0'
      Color = 16117735
      OnChange = Edit25Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit26: TEdit
      Left = 104
      Top = 182
      Width = 138
      Height = 23
      TabOrder = 25
      Text = '0'
      Color = 16117735
      OnChange = Edit26Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit27: TEdit
      Left = 104
      Top = 318
      Width = 138
      Height = 23
      TabOrder = 26
      Text = '0'
      Color = 16117735
      OnChange = Edit27Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit28: TEdit
      Left = 345
      Top = 352
      Width = 138
      Height = 23
      TabOrder = 27
      Text = '0'
      Color = 16117735
      OnChange = Edit28Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit29: TEdit
      Left = 345
      Top = 114
      Width = 138
      Height = 23
      TabOrder = 28
      Text = '0'
      Color = 16117735
      OnChange = Edit29Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
  end
  object BitBtn1: TBitBtn
    Left = 623
    Top = 403
    Width = 90
    Height = 27
    Caption = 'Volver'
    Kind = bkOK
    TabOrder = 1
  end
end
