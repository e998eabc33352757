object FormDatos: TFormDatos
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  Caption = ' Datos'
  ClientHeight = 374
  ClientWidth = 772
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
    Width = 772
    Height = 326
    BevelOuter = bvNone
    Color = clWhite
    ParentBackground = False
    TabOrder = 0
    Align = alTop
    object Bevel1: TBevel
      Left = 256
      Top = 20
      Width = 250
      Height = 300
      Shape = bsFrame
    end
    object Bevel2: TBevel
      Left = 512
      Top = 20
      Width = 250
      Height = 300
      Shape = bsFrame
    end
    object Label23: TLabel
      Left = 266
      Top = 4
      Width = 80
      Height = 15
      Hint = 'Sistema Internacional'
      Caption = 'IEEE 1541'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
      ParentShowHint = False
      ShowHint = True
    end
    object Label24: TLabel
      Left = 522
      Top = 4
      Width = 80
      Height = 15
      Hint = 'Sistema Internacional'
      Caption = ' SI '
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
      ParentShowHint = False
      ShowHint = True
    end
    object Label1: TLabel
      Left = 518
      Top = 44
      Width = 104
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'kilobit (kb)'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label2: TLabel
      Left = 518
      Top = 78
      Width = 104
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'kiloByte (kB)'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label3: TLabel
      Left = 518
      Top = 112
      Width = 104
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'megabit (Mb)'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label4: TLabel
      Left = 518
      Top = 146
      Width = 104
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'megaByte (MB)'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label5: TLabel
      Left = 518
      Top = 180
      Width = 104
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'gigabit (Gb)'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label6: TLabel
      Left = 518
      Top = 214
      Width = 104
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'gigaByte (GB)'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label7: TLabel
      Left = 518
      Top = 248
      Width = 104
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'terabit (Tb)'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label8: TLabel
      Left = 518
      Top = 282
      Width = 104
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'teraByte (TB)'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label9: TLabel
      Left = 6
      Top = 44
      Width = 118
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'bit (b)'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label10: TLabel
      Left = 6
      Top = 78
      Width = 118
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'nibble (nb)'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label11: TLabel
      Left = 6
      Top = 112
      Width = 118
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'Byte (B)'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label12: TLabel
      Left = 6
      Top = 146
      Width = 118
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'word (w)'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label13: TLabel
      Left = 6
      Top = 180
      Width = 118
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'double word (dword)'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label14: TLabel
      Left = 6
      Top = 214
      Width = 118
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'block (blk)'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label15: TLabel
      Left = 262
      Top = 44
      Width = 104
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'kibibit (Kibit)'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label16: TLabel
      Left = 262
      Top = 78
      Width = 104
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'kibibyte (KiB)'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label17: TLabel
      Left = 262
      Top = 112
      Width = 104
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'mebibit (Mibit)'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label18: TLabel
      Left = 262
      Top = 146
      Width = 104
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'mebibyte (MiB)'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label19: TLabel
      Left = 262
      Top = 180
      Width = 104
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'gibibit (Gibit)'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label20: TLabel
      Left = 262
      Top = 214
      Width = 104
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'gibibyte (GiB)'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label21: TLabel
      Left = 262
      Top = 248
      Width = 104
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'tebibit (Tibit)'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label22: TLabel
      Left = 262
      Top = 282
      Width = 104
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'tebibyte (TiB)'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Edit1: TEdit
      Left = 628
      Top = 40
      Width = 130
      Height = 23
      TabOrder = 0
      Text = '0'
      Tag = 14
      OnChange = Edit10Change
      OnKeyDown = Edit9KeyDown
      OnKeyPress = Edit9KeyPress
    end
    object Edit2: TEdit
      Left = 628
      Top = 74
      Width = 130
      Height = 23
      TabOrder = 1
      Text = '0'
      Tag = 15
      OnChange = Edit10Change
      OnKeyDown = Edit9KeyDown
      OnKeyPress = Edit9KeyPress
    end
    object Edit3: TEdit
      Left = 628
      Top = 108
      Width = 130
      Height = 23
      TabOrder = 2
      Text = '0'
      Tag = 16
      OnChange = Edit10Change
      OnKeyDown = Edit9KeyDown
      OnKeyPress = Edit9KeyPress
    end
    object Edit4: TEdit
      Left = 628
      Top = 142
      Width = 130
      Height = 23
      TabOrder = 3
      Text = '0'
      Tag = 17
      OnChange = Edit10Change
      OnKeyDown = Edit9KeyDown
      OnKeyPress = Edit9KeyPress
    end
    object Edit5: TEdit
      Left = 628
      Top = 176
      Width = 130
      Height = 23
      TabOrder = 4
      Text = '0'
      Tag = 18
      OnChange = Edit10Change
      OnKeyDown = Edit9KeyDown
      OnKeyPress = Edit9KeyPress
    end
    object Edit14: TEdit
      Left = 130
      Top = 210
      Width = 112
      Height = 23
      TabOrder = 5
      Text = '0'
      Tag = 5
      OnChange = Edit10Change
      OnKeyDown = Edit9KeyDown
      OnKeyPress = Edit9KeyPress
    end
    object Edit6: TEdit
      Left = 628
      Top = 210
      Width = 130
      Height = 23
      TabOrder = 6
      Text = '0'
      Tag = 19
      OnChange = Edit10Change
      OnKeyDown = Edit9KeyDown
      OnKeyPress = Edit9KeyPress
    end
    object Edit7: TEdit
      Left = 628
      Top = 244
      Width = 130
      Height = 23
      TabOrder = 7
      Text = '0'
      Tag = 20
      OnChange = Edit10Change
      OnKeyDown = Edit9KeyDown
      OnKeyPress = Edit9KeyPress
    end
    object Edit8: TEdit
      Left = 628
      Top = 278
      Width = 130
      Height = 23
      TabOrder = 8
      Text = '0'
      Tag = 21
      OnChange = Edit10Change
      OnKeyDown = Edit9KeyDown
      OnKeyPress = Edit9KeyPress
    end
    object Edit9: TEdit
      Left = 130
      Top = 40
      Width = 112
      Height = 23
      TabOrder = 9
      Text = '0'
      Tag = 0
      OnChange = Edit9Change
      OnKeyDown = Edit9KeyDown
      OnKeyPress = Edit9KeyPress
    end
    object Edit10: TEdit
      Left = 130
      Top = 74
      Width = 112
      Height = 23
      TabOrder = 10
      Text = '0'
      Tag = 1
      OnChange = Edit10Change
      OnKeyDown = Edit9KeyDown
      OnKeyPress = Edit9KeyPress
    end
    object Edit11: TEdit
      Left = 130
      Top = 108
      Width = 112
      Height = 23
      TabOrder = 11
      Text = '0'
      Tag = 2
      OnChange = Edit10Change
      OnKeyDown = Edit9KeyDown
      OnKeyPress = Edit9KeyPress
    end
    object Edit12: TEdit
      Left = 130
      Top = 142
      Width = 112
      Height = 23
      TabOrder = 12
      Text = '0'
      Tag = 3
      OnChange = Edit10Change
      OnKeyDown = Edit9KeyDown
      OnKeyPress = Edit9KeyPress
    end
    object Edit13: TEdit
      Left = 130
      Top = 176
      Width = 112
      Height = 23
      TabOrder = 13
      Text = '0'
      Tag = 4
      OnChange = Edit10Change
      OnKeyDown = Edit9KeyDown
      OnKeyPress = Edit9KeyPress
    end
    object Edit15: TEdit
      Left = 372
      Top = 40
      Width = 130
      Height = 23
      TabOrder = 14
      Text = '0'
      Tag = 6
      OnChange = Edit10Change
      OnKeyDown = Edit9KeyDown
      OnKeyPress = Edit9KeyPress
    end
    object Edit16: TEdit
      Left = 372
      Top = 74
      Width = 130
      Height = 23
      TabOrder = 15
      Text = '0'
      Tag = 7
      OnChange = Edit10Change
      OnKeyDown = Edit9KeyDown
      OnKeyPress = Edit9KeyPress
    end
    object Edit17: TEdit
      Left = 372
      Top = 108
      Width = 130
      Height = 23
      TabOrder = 16
      Text = '0'
      Tag = 8
      OnChange = Edit10Change
      OnKeyDown = Edit9KeyDown
      OnKeyPress = Edit9KeyPress
    end
    object Edit18: TEdit
      Left = 372
      Top = 142
      Width = 130
      Height = 23
      TabOrder = 17
      Text = '0'
      Tag = 9
      OnChange = Edit10Change
      OnKeyDown = Edit9KeyDown
      OnKeyPress = Edit9KeyPress
    end
    object Edit19: TEdit
      Left = 372
      Top = 176
      Width = 130
      Height = 23
      TabOrder = 18
      Text = '0'
      Tag = 10
      OnChange = Edit10Change
      OnKeyDown = Edit9KeyDown
      OnKeyPress = Edit9KeyPress
    end
    object Edit20: TEdit
      Left = 372
      Top = 210
      Width = 130
      Height = 23
      TabOrder = 19
      Text = '0'
      Tag = 11
      OnChange = Edit10Change
      OnKeyDown = Edit9KeyDown
      OnKeyPress = Edit9KeyPress
    end
    object Edit21: TEdit
      Left = 372
      Top = 244
      Width = 130
      Height = 23
      TabOrder = 20
      Text = '0'
      Tag = 12
      OnChange = Edit10Change
      OnKeyDown = Edit9KeyDown
      OnKeyPress = Edit9KeyPress
    end
    object Edit22: TEdit
      Left = 372
      Top = 278
      Width = 130
      Height = 23
      TabOrder = 21
      Text = '0'
      Tag = 13
      OnChange = Edit10Change
      OnKeyDown = Edit9KeyDown
      OnKeyPress = Edit9KeyPress
    end
  end
  object BitBtn1: TBitBtn
    Left = 672
    Top = 336
    Width = 90
    Height = 27
    Caption = 'Volver'
    Kind = bkOK
    TabOrder = 1
  end
end
