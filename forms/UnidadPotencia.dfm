object FormPotencia: TFormPotencia
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  Caption = 'Unidades de potencia'
  ClientHeight = 354
  ClientWidth = 745
  Color = 16117735
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = 'Segoe UI'
  Font.Style = []
  Position = poMainFormCenter
  ActiveControl = Edit1
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 745
    Height = 306
    BevelOuter = bvNone
    Color = clWhite
    ParentBackground = False
    TabOrder = 0
    Align = alTop
    object Label1: TLabel
      Left = 6
      Top = 16
      Width = 96
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'watt'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label2: TLabel
      Left = 6
      Top = 48
      Width = 96
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'kwatt'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label3: TLabel
      Left = 6
      Top = 80
      Width = 96
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'Mwatt'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label4: TLabel
      Left = 6
      Top = 112
      Width = 96
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'Joule/hora'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label5: TLabel
      Left = 6
      Top = 144
      Width = 96
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'Joule/min'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label6: TLabel
      Left = 6
      Top = 176
      Width = 96
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'Joule/seg'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label7: TLabel
      Left = 6
      Top = 208
      Width = 96
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'kg.m/hora'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label8: TLabel
      Left = 6
      Top = 240
      Width = 96
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'kg.m/min'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label9: TLabel
      Left = 6
      Top = 272
      Width = 96
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'kg.m/seg'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label10: TLabel
      Left = 251
      Top = 16
      Width = 96
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'HP'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label11: TLabel
      Left = 251
      Top = 48
      Width = 96
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'HP (métrico)'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label12: TLabel
      Left = 251
      Top = 80
      Width = 96
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'libra.pulg/hora'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label13: TLabel
      Left = 251
      Top = 112
      Width = 96
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'libra.pulg/min'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label14: TLabel
      Left = 251
      Top = 144
      Width = 96
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'libra.pulg/seg'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label15: TLabel
      Left = 251
      Top = 176
      Width = 96
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'libra.pie/hora'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label16: TLabel
      Left = 251
      Top = 208
      Width = 96
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'libra.pie/min'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label17: TLabel
      Left = 251
      Top = 240
      Width = 96
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'libra.pie/seg'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label18: TLabel
      Left = 496
      Top = 16
      Width = 96
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'atm.cm³/hora'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label19: TLabel
      Left = 496
      Top = 48
      Width = 96
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'atm.cm³/min'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label20: TLabel
      Left = 496
      Top = 80
      Width = 96
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'atm.cm³/seg'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label21: TLabel
      Left = 496
      Top = 112
      Width = 96
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'kcal/hora'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label22: TLabel
      Left = 496
      Top = 144
      Width = 96
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'kcal/min'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label23: TLabel
      Left = 496
      Top = 176
      Width = 96
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'kcal/seg'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label24: TLabel
      Left = 496
      Top = 208
      Width = 96
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'BTU/hora'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label25: TLabel
      Left = 496
      Top = 240
      Width = 96
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'BTU/min'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label26: TLabel
      Left = 496
      Top = 272
      Width = 96
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'BTU/seg'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Edit1: TEdit
      Left = 108
      Top = 12
      Width = 138
      Height = 23
      TabOrder = 0
      Text = '0'
      OnChange = Edit1Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit2: TEdit
      Left = 108
      Top = 44
      Width = 138
      Height = 23
      TabOrder = 1
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit3: TEdit
      Left = 108
      Top = 76
      Width = 138
      Height = 23
      TabOrder = 2
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit4: TEdit
      Left = 108
      Top = 108
      Width = 138
      Height = 23
      TabOrder = 3
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit5: TEdit
      Left = 108
      Top = 140
      Width = 138
      Height = 23
      TabOrder = 4
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit6: TEdit
      Left = 108
      Top = 172
      Width = 138
      Height = 23
      TabOrder = 5
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit7: TEdit
      Left = 108
      Top = 204
      Width = 138
      Height = 23
      TabOrder = 6
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit8: TEdit
      Left = 108
      Top = 236
      Width = 138
      Height = 23
      TabOrder = 7
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit9: TEdit
      Left = 108
      Top = 268
      Width = 138
      Height = 23
      TabOrder = 8
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit10: TEdit
      Left = 353
      Top = 12
      Width = 138
      Height = 23
      TabOrder = 9
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit11: TEdit
      Left = 353
      Top = 44
      Width = 138
      Height = 23
      TabOrder = 10
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit12: TEdit
      Left = 353
      Top = 76
      Width = 138
      Height = 23
      TabOrder = 11
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit13: TEdit
      Left = 353
      Top = 108
      Width = 138
      Height = 23
      TabOrder = 12
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit14: TEdit
      Left = 353
      Top = 140
      Width = 138
      Height = 23
      TabOrder = 13
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit15: TEdit
      Left = 353
      Top = 172
      Width = 138
      Height = 23
      TabOrder = 14
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit16: TEdit
      Left = 353
      Top = 204
      Width = 138
      Height = 23
      TabOrder = 15
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit17: TEdit
      Left = 353
      Top = 236
      Width = 138
      Height = 23
      TabOrder = 16
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit18: TEdit
      Left = 598
      Top = 12
      Width = 138
      Height = 23
      TabOrder = 17
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit19: TEdit
      Left = 598
      Top = 44
      Width = 138
      Height = 23
      TabOrder = 18
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit20: TEdit
      Left = 598
      Top = 76
      Width = 138
      Height = 23
      TabOrder = 19
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit21: TEdit
      Left = 598
      Top = 108
      Width = 138
      Height = 23
      TabOrder = 20
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit22: TEdit
      Left = 598
      Top = 140
      Width = 138
      Height = 23
      TabOrder = 21
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit23: TEdit
      Left = 598
      Top = 172
      Width = 138
      Height = 23
      TabOrder = 22
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit24: TEdit
      Left = 598
      Top = 204
      Width = 138
      Height = 23
      TabOrder = 23
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit25: TEdit
      Left = 598
      Top = 236
      Width = 138
      Height = 23
      TabOrder = 24
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit26: TEdit
      Left = 598
      Top = 268
      Width = 138
      Height = 23
      TabOrder = 25
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
  end
  object BitBtn1: TBitBtn
    Left = 645
    Top = 316
    Width = 90
    Height = 27
    Caption = 'Volver'
    Kind = bkOK
    TabOrder = 1
  end
end
