object FormCaudal: TFormCaudal
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  BorderWidth = 3
  Caption = 'Caudal'
  ClientHeight = 451
  ClientWidth = 603
  Color = 16117735
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = 'Segoe UI'
  Font.Style = []
  Position = poMainFormCenter
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 597
    Height = 401
    Align = alTop
    BevelOuter = bvNone
    Color = clWhite
    ParentBackground = False
    TabOrder = 1
    object Label1: TLabel
      Left = 7
      Top = 14
      Width = 135
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'litro/segundo'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label2: TLabel
      Left = 7
      Top = 44
      Width = 135
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'litro/minuto'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label3: TLabel
      Left = 7
      Top = 74
      Width = 135
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'litro/hora'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label4: TLabel
      Left = 7
      Top = 104
      Width = 135
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'litro/día'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label5: TLabel
      Left = 7
      Top = 134
      Width = 135
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'metro³/segundo'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label6: TLabel
      Left = 7
      Top = 164
      Width = 135
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'metro³/minuto'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label7: TLabel
      Left = 7
      Top = 194
      Width = 135
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'metro³/hora'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label8: TLabel
      Left = 7
      Top = 224
      Width = 135
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'metro³/día'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label9: TLabel
      Left = 302
      Top = 14
      Width = 150
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'pie³/segundo'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label10: TLabel
      Left = 302
      Top = 44
      Width = 150
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'pie³/minuto'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label11: TLabel
      Left = 302
      Top = 74
      Width = 150
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'pie³/hora'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label12: TLabel
      Left = 302
      Top = 104
      Width = 150
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'pie³/día'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label13: TLabel
      Left = 302
      Top = 134
      Width = 150
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'galón/segundo'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label14: TLabel
      Left = 302
      Top = 164
      Width = 150
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'galón/minuto (USGPM)'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label15: TLabel
      Left = 302
      Top = 194
      Width = 150
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'galón/hora'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label16: TLabel
      Left = 302
      Top = 224
      Width = 150
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'galón/día'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label17: TLabel
      Left = 302
      Top = 254
      Width = 150
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'barril/segundo'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label18: TLabel
      Left = 302
      Top = 284
      Width = 150
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'barril/minuto'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label19: TLabel
      Left = 302
      Top = 314
      Width = 150
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'barril/hora'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label20: TLabel
      Left = 302
      Top = 344
      Width = 150
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'barril/día'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label21: TLabel
      Left = 7
      Top = 269
      Width = 135
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'centímetro³/segundo'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label22: TLabel
      Left = 7
      Top = 299
      Width = 135
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'centímetro³/minuto'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label23: TLabel
      Left = 7
      Top = 329
      Width = 135
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'centímetro³/hora'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label24: TLabel
      Left = 7
      Top = 359
      Width = 135
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'centímetro³/día'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Edit1: TEdit
      Left = 150
      Top = 10
      Width = 121
      Height = 23
      Color = 16117735
      MaxLength = 310
      TabOrder = 0
      Text = '0'
      OnChange = Edit1Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit2: TEdit
      Left = 150
      Top = 40
      Width = 121
      Height = 23
      Color = 16117735
      MaxLength = 310
      TabOrder = 1
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit3: TEdit
      Left = 150
      Top = 70
      Width = 121
      Height = 23
      Color = 16117735
      MaxLength = 310
      TabOrder = 2
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit4: TEdit
      Left = 150
      Top = 100
      Width = 121
      Height = 23
      Color = 16117735
      MaxLength = 310
      TabOrder = 3
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit5: TEdit
      Left = 150
      Top = 130
      Width = 121
      Height = 23
      Color = 16117735
      MaxLength = 310
      TabOrder = 4
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit6: TEdit
      Left = 150
      Top = 160
      Width = 121
      Height = 23
      Color = 16117735
      MaxLength = 310
      TabOrder = 5
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit7: TEdit
      Left = 150
      Top = 190
      Width = 121
      Height = 23
      Color = 16117735
      MaxLength = 310
      TabOrder = 6
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit8: TEdit
      Left = 150
      Top = 220
      Width = 121
      Height = 23
      Color = 16117735
      MaxLength = 310
      TabOrder = 7
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit9: TEdit
      Left = 460
      Top = 10
      Width = 121
      Height = 23
      Color = 16117735
      MaxLength = 310
      TabOrder = 8
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit10: TEdit
      Left = 460
      Top = 40
      Width = 121
      Height = 23
      Color = 16117735
      MaxLength = 310
      TabOrder = 9
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit11: TEdit
      Left = 460
      Top = 70
      Width = 121
      Height = 23
      Color = 16117735
      MaxLength = 310
      TabOrder = 10
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit12: TEdit
      Left = 460
      Top = 100
      Width = 121
      Height = 23
      Color = 16117735
      MaxLength = 310
      TabOrder = 11
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit13: TEdit
      Left = 460
      Top = 130
      Width = 121
      Height = 23
      Color = 16117735
      MaxLength = 310
      TabOrder = 12
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit14: TEdit
      Left = 460
      Top = 160
      Width = 121
      Height = 23
      Color = 16117735
      MaxLength = 310
      TabOrder = 13
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit15: TEdit
      Left = 460
      Top = 190
      Width = 121
      Height = 23
      Color = 16117735
      MaxLength = 310
      TabOrder = 14
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit16: TEdit
      Left = 460
      Top = 220
      Width = 121
      Height = 23
      Color = 16117735
      MaxLength = 310
      TabOrder = 15
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit17: TEdit
      Left = 460
      Top = 250
      Width = 121
      Height = 23
      Color = 16117735
      MaxLength = 310
      TabOrder = 16
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit18: TEdit
      Left = 460
      Top = 280
      Width = 121
      Height = 23
      Color = 16117735
      MaxLength = 310
      TabOrder = 17
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit19: TEdit
      Left = 460
      Top = 310
      Width = 121
      Height = 23
      Color = 16117735
      MaxLength = 310
      TabOrder = 18
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit20: TEdit
      Left = 460
      Top = 340
      Width = 121
      Height = 23
      Color = 16117735
      MaxLength = 310
      TabOrder = 19
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit21: TEdit
      Left = 150
      Top = 265
      Width = 121
      Height = 23
      Color = 16117735
      MaxLength = 310
      TabOrder = 20
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit22: TEdit
      Left = 150
      Top = 295
      Width = 121
      Height = 23
      Color = 16117735
      MaxLength = 310
      TabOrder = 21
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit23: TEdit
      Left = 150
      Top = 325
      Width = 121
      Height = 23
      Color = 16117735
      MaxLength = 310
      TabOrder = 22
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit24: TEdit
      Left = 150
      Top = 355
      Width = 121
      Height = 23
      Color = 16117735
      MaxLength = 310
      TabOrder = 23
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
  end
  object BitBtn1: TBitBtn
    Left = 497
    Top = 409
    Width = 92
    Height = 27
    Caption = 'Volver'
    Kind = bkOK
    Cancel = True
    TabOrder = 0
  end
end
