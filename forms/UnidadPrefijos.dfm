object FormPrefijos: TFormPrefijos
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  BorderWidth = 3
  Caption = 'Prefijos'
  ClientHeight = 448
  ClientWidth = 530
  Color = 16117735
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = 'Segoe UI'
  Font.Style = []
  Position = poMainFormCenter
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 524
    Height = 401
    Align = alTop
    BevelOuter = bvNone
    Color = clWhite
    ParentBackground = False
    TabOrder = 1
    object Label1: TLabel
      Left = 10
      Top = 20
      Width = 110
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'yotta [Y]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label2: TLabel
      Left = 10
      Top = 52
      Width = 110
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'zetta [Z]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label3: TLabel
      Left = 268
      Top = 20
      Width = 110
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'deci [d]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label4: TLabel
      Left = 10
      Top = 84
      Width = 110
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'exa [E]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label5: TLabel
      Left = 10
      Top = 116
      Width = 110
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'peta [P]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label6: TLabel
      Left = 10
      Top = 148
      Width = 110
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'tera [T]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label7: TLabel
      Left = 10
      Top = 180
      Width = 110
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'giga [G]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label8: TLabel
      Left = 10
      Top = 212
      Width = 110
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'mega [M]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label9: TLabel
      Left = 10
      Top = 244
      Width = 110
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'kilo [k]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label10: TLabel
      Left = 10
      Top = 276
      Width = 110
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'hecto [h]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label11: TLabel
      Left = 10
      Top = 308
      Width = 110
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'deca [da]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label12: TLabel
      Left = 268
      Top = 52
      Width = 110
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'centi [c]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label13: TLabel
      Left = 268
      Top = 84
      Width = 110
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'mili [m]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label14: TLabel
      Left = 268
      Top = 116
      Width = 110
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'micro [µ]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label15: TLabel
      Left = 268
      Top = 148
      Width = 110
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'nano [n]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label16: TLabel
      Left = 268
      Top = 180
      Width = 110
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'pico [p]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label17: TLabel
      Left = 268
      Top = 212
      Width = 110
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'femto [f]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label18: TLabel
      Left = 268
      Top = 244
      Width = 110
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'atto [a]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label19: TLabel
      Left = 268
      Top = 276
      Width = 110
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'zepto [z]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label20: TLabel
      Left = 268
      Top = 308
      Width = 110
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'yocto [y]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label21: TLabel
      Left = 10
      Top = 372
      Width = 110
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'unidad'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Edit1: TEdit
      Left = 128
      Top = 16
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
      OnKeyPress = Edit21KeyPress
    end
    object Edit2: TEdit
      Left = 128
      Top = 48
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
      OnKeyPress = Edit21KeyPress
    end
    object Edit3: TEdit
      Left = 128
      Top = 80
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
      OnKeyPress = Edit21KeyPress
    end
    object Edit4: TEdit
      Left = 128
      Top = 112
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
      OnKeyPress = Edit21KeyPress
    end
    object Edit5: TEdit
      Left = 128
      Top = 144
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
      OnKeyPress = Edit21KeyPress
    end
    object Edit6: TEdit
      Left = 128
      Top = 176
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
      OnKeyPress = Edit21KeyPress
    end
    object Edit7: TEdit
      Left = 128
      Top = 208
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
      OnKeyPress = Edit21KeyPress
    end
    object Edit8: TEdit
      Left = 128
      Top = 240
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
      OnKeyPress = Edit21KeyPress
    end
    object Edit9: TEdit
      Left = 128
      Top = 272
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
      OnKeyPress = Edit21KeyPress
    end
    object Edit10: TEdit
      Left = 128
      Top = 304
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
      OnKeyPress = Edit21KeyPress
    end
    object Edit11: TEdit
      Left = 386
      Top = 16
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
      OnKeyPress = Edit21KeyPress
    end
    object Edit12: TEdit
      Left = 386
      Top = 48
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
      OnKeyPress = Edit21KeyPress
    end
    object Edit13: TEdit
      Left = 386
      Top = 80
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
      OnKeyPress = Edit21KeyPress
    end
    object Edit14: TEdit
      Left = 386
      Top = 112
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
      OnKeyPress = Edit21KeyPress
    end
    object Edit15: TEdit
      Left = 386
      Top = 144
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
      OnKeyPress = Edit21KeyPress
    end
    object Edit16: TEdit
      Left = 386
      Top = 176
      Width = 121
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      ParentFont = False
      TabOrder = 15
      Text = '0'
      OnChange = Edit16Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit21KeyPress
    end
    object Edit17: TEdit
      Left = 386
      Top = 208
      Width = 121
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      ParentFont = False
      TabOrder = 16
      Text = '0'
      OnChange = Edit17Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit21KeyPress
    end
    object Edit18: TEdit
      Left = 386
      Top = 240
      Width = 121
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      ParentFont = False
      TabOrder = 17
      Text = '0'
      OnChange = Edit18Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit21KeyPress
    end
    object Edit19: TEdit
      Left = 386
      Top = 272
      Width = 121
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      ParentFont = False
      TabOrder = 18
      Text = '0'
      OnChange = Edit19Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit21KeyPress
    end
    object Edit20: TEdit
      Left = 386
      Top = 304
      Width = 121
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      ParentFont = False
      TabOrder = 19
      Text = '0'
      OnChange = Edit20Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit21KeyPress
    end
    object Edit21: TEdit
      Left = 128
      Top = 368
      Width = 121
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      ParentFont = False
      TabOrder = 20
      Text = '0'
      OnChange = Edit21Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit21KeyPress
    end
  end
  object BitBtn1: TBitBtn
    Left = 443
    Top = 410
    Width = 75
    Height = 25
    Caption = 'Volver'
    Glyph.Archivo = 'UnidadLongitud_BitBtn1.png'
    Kind = bkOK
    TabOrder = 0
  end
end
