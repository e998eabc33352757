object FormDensidad: TFormDensidad
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  BorderWidth = 3
  Caption = 'Unidades de densidad'
  ClientHeight = 345
  ClientWidth = 591
  Color = 16117735
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = 'Segoe UI'
  Font.Style = []
  Position = poMainFormCenter
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 585
    Height = 297
    Align = alTop
    BevelOuter = bvNone
    Color = clWhite
    ParentBackground = False
    TabOrder = 0
    object Label1: TLabel
      Left = 8
      Top = 24
      Width = 125
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'kilogramo/metro'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label2: TLabel
      Left = 141
      Top = 21
      Width = 6
      Height = 12
      Caption = '3'
      Font.Color = clNavy
      Font.Height = -9
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label3: TLabel
      Left = 16
      Top = 58
      Width = 125
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'kilogramo/litro'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label4: TLabel
      Left = 8
      Top = 92
      Width = 125
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'gramo/centímetro'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label5: TLabel
      Left = 16
      Top = 126
      Width = 125
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'gramo/litro'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label6: TLabel
      Left = 8
      Top = 160
      Width = 125
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'slug/pulgada'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label7: TLabel
      Left = 141
      Top = 89
      Width = 6
      Height = 12
      Caption = '3'
      Font.Color = clNavy
      Font.Height = -9
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label8: TLabel
      Left = 141
      Top = 157
      Width = 6
      Height = 12
      Caption = '3'
      Font.Color = clNavy
      Font.Height = -9
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label9: TLabel
      Left = 141
      Top = 191
      Width = 6
      Height = 12
      Caption = '3'
      Font.Color = clNavy
      Font.Height = -9
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label10: TLabel
      Left = 8
      Top = 194
      Width = 125
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'slug/pie'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label11: TLabel
      Left = 8
      Top = 228
      Width = 125
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'slug/yarda'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label12: TLabel
      Left = 141
      Top = 225
      Width = 6
      Height = 12
      Caption = '3'
      Font.Color = clNavy
      Font.Height = -9
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label13: TLabel
      Left = 277
      Top = 24
      Width = 160
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'libra/galón (EE.UU. líq)'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label14: TLabel
      Left = 277
      Top = 58
      Width = 160
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'libra/galón (G.B. líq)'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label15: TLabel
      Left = 269
      Top = 92
      Width = 160
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'libra/pulgada'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label16: TLabel
      Left = 437
      Top = 89
      Width = 6
      Height = 12
      Caption = '3'
      Font.Color = clNavy
      Font.Height = -9
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label17: TLabel
      Left = 269
      Top = 126
      Width = 160
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'libra/pie'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label18: TLabel
      Left = 437
      Top = 123
      Width = 6
      Height = 12
      Caption = '3'
      Font.Color = clNavy
      Font.Height = -9
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label19: TLabel
      Left = 437
      Top = 157
      Width = 6
      Height = 12
      Caption = '3'
      Font.Color = clNavy
      Font.Height = -9
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label20: TLabel
      Left = 269
      Top = 160
      Width = 160
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'libra/yarda'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label21: TLabel
      Left = 269
      Top = 228
      Width = 160
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'onza/pulgada'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label22: TLabel
      Left = 437
      Top = 225
      Width = 6
      Height = 12
      Caption = '3'
      Font.Color = clNavy
      Font.Height = -9
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label23: TLabel
      Left = 437
      Top = 259
      Width = 6
      Height = 12
      Caption = '3'
      Font.Color = clNavy
      Font.Height = -9
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label24: TLabel
      Left = 269
      Top = 262
      Width = 160
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'onza/pie'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label25: TLabel
      Left = 277
      Top = 194
      Width = 160
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'onza/galón (EE.UU. líq)'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Edit1: TEdit
      Left = 149
      Top = 20
      Width = 121
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      ParentFont = False
      TabOrder = 0
      Text = '0'
      OnChange = Edit1Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit2: TEdit
      Left = 149
      Top = 54
      Width = 121
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      ParentFont = False
      TabOrder = 1
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit3: TEdit
      Left = 149
      Top = 88
      Width = 121
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      ParentFont = False
      TabOrder = 2
      Text = '0'
      OnChange = Edit3Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit4: TEdit
      Left = 149
      Top = 122
      Width = 121
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      ParentFont = False
      TabOrder = 3
      Text = '0'
      OnChange = Edit4Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit5: TEdit
      Left = 149
      Top = 156
      Width = 121
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      ParentFont = False
      TabOrder = 4
      Text = '0'
      OnChange = Edit5Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit6: TEdit
      Left = 149
      Top = 190
      Width = 121
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      ParentFont = False
      TabOrder = 5
      Text = '0'
      OnChange = Edit6Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit7: TEdit
      Left = 149
      Top = 224
      Width = 121
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      ParentFont = False
      TabOrder = 6
      Text = '0'
      OnChange = Edit7Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit8: TEdit
      Left = 445
      Top = 20
      Width = 121
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      ParentFont = False
      TabOrder = 7
      Text = '0'
      OnChange = Edit8Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit9: TEdit
      Left = 445
      Top = 54
      Width = 121
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      ParentFont = False
      TabOrder = 8
      Text = '0'
      OnChange = Edit9Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit10: TEdit
      Left = 445
      Top = 88
      Width = 121
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      ParentFont = False
      TabOrder = 9
      Text = '0'
      OnChange = Edit10Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit11: TEdit
      Left = 445
      Top = 122
      Width = 121
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      ParentFont = False
      TabOrder = 10
      Text = '0'
      OnChange = Edit11Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit12: TEdit
      Left = 445
      Top = 156
      Width = 121
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      ParentFont = False
      TabOrder = 11
      Text = '0'
      OnChange = Edit12Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit13: TEdit
      Left = 445
      Top = 224
      Width = 121
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      ParentFont = False
      TabOrder = 12
      Text = '0'
      OnChange = Edit13Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit14: TEdit
      Left = 445
      Top = 258
      Width = 121
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      ParentFont = False
      TabOrder = 13
      Text = '0'
      OnChange = Edit14Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit15: TEdit
      Left = 445
      Top = 190
      Width = 121
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      ParentFont = False
      TabOrder = 14
      Text = '0'
      OnChange = Edit15Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
  end
  object BitBtn1: TBitBtn
    Left = 485
    Top = 304
    Width = 92
    Height = 27
    Caption = 'Volver'
    Kind = bkOK
    TabOrder = 1
  end
end
