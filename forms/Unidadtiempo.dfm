object FormTiempo: TFormTiempo
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  Caption = 'Unidades de tiempo'
  ClientHeight = 394
  ClientWidth = 800
  Color = 16117735
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = 'Segoe UI'
  Font.Style = []
  Position = poMainFormCenter
  object BitBtn1: TBitBtn
    Left = 700
    Top = 356
    Width = 90
    Height = 27
    Caption = 'Volver'
    Kind = bkOK
    TabOrder = 0
  end
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 800
    Height = 346
    BevelOuter = bvNone
    Color = clWhite
    ParentBackground = False
    TabOrder = 1
    Align = alTop
    object Label1: TLabel
      Left = 8
      Top = 18
      Width = 100
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'segundo'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Edit1: TEdit
      Left = 114
      Top = 14
      Width = 120
      Height = 23
      TabOrder = 0
      Text = '0'
      OnChange = Edit1Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Label2: TLabel
      Left = 8
      Top = 50
      Width = 100
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'minuto'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Edit2: TEdit
      Left = 114
      Top = 46
      Width = 120
      Height = 23
      TabOrder = 1
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Label3: TLabel
      Left = 8
      Top = 82
      Width = 100
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'hora'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Edit3: TEdit
      Left = 114
      Top = 78
      Width = 120
      Height = 23
      TabOrder = 2
      Text = '0'
      OnChange = Edit3Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Panel2: TPanel
      Left = 8
      Top = 110
      Width = 236
      Height = 222
      BevelOuter = bvNone
      Color = clWhite
      ParentBackground = False
      TabOrder = 3
      BevelOuter = bvLowered
      object Label26: TLabel
        Left = 8
        Top = 4
        Width = 70
        Height = 15
        Caption = 'Comercial'
        Font.Color = clNavy
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = [fsItalic]
        ParentFont = False
      end
      object Label4: TLabel
        Left = 0
        Top = 28
        Width = 100
        Height = 15
        Alignment = taRightJustify
        AutoSize = False
        Caption = 'día'
        Font.Color = clNavy
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = [fsBold]
        ParentFont = False
      end
      object Edit4: TEdit
        Left = 106
        Top = 24
        Width = 120
        Height = 23
        TabOrder = 0
        Text = '0'
        OnChange = Edit4Change
        OnKeyDown = Edit1KeyDown
        OnKeyPress = Edit1KeyPress
      end
      object Label5: TLabel
        Left = 0
        Top = 60
        Width = 100
        Height = 15
        Alignment = taRightJustify
        AutoSize = False
        Caption = 'semana'
        Font.Color = clNavy
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = [fsBold]
        ParentFont = False
      end
      object Edit5: TEdit
        Left = 106
        Top = 56
        Width = 120
        Height = 23
        TabOrder = 1
        Text = '0'
        OnChange = Edit5Change
        OnKeyDown = Edit1KeyDown
        OnKeyPress = Edit1KeyPress
      end
      object Label6: TLabel
        Left = 0
        Top = 92
        Width = 100
        Height = 15
        Alignment = taRightJustify
        AutoSize = False
        Caption = 'mes'
        Font.Color = clNavy
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = [fsBold]
        ParentFont = False
      end
      object Edit6: TEdit
        Left = 106
        Top = 88
        Width = 120
        Height = 23
        TabOrder = 2
        Text = '0'
        OnChange = Edit6Change
        OnKeyDown = Edit1KeyDown
        OnKeyPress = Edit1KeyPress
      end
      object Label7: TLabel
        Left = 0
        Top = 124
        Width = 100
        Height = 15
        Alignment = taRightJustify
        AutoSize = False
        Caption = 'año'
        Font.Color = clNavy
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = [fsBold]
        ParentFont = False
      end
      object Edit7: TEdit
        Left = 106
        Top = 120
        Width = 120
        Height = 23
        TabOrder = 3
        Text = '0'
        OnChange = Edit7Change
        OnKeyDown = Edit1KeyDown
        OnKeyPress = Edit1KeyPress
      end
      object Label8: TLabel
        Left = 0
        Top = 156
        Width = 100
        Height = 15
        Alignment = taRightJustify
        AutoSize = False
        Caption = 'década'
        Font.Color = clNavy
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = [fsBold]
        ParentFont = False
      end
      object Edit8: TEdit
        Left = 106
        Top = 152
        Width = 120
        Height = 23
        TabOrder = 4
        Text = '0'
        OnChange = Edit8Change
        OnKeyDown = Edit1KeyDown
        OnKeyPress = Edit1KeyPress
      end
      object Label9: TLabel
        Left = 0
        Top = 188
        Width = 100
        Height = 15
        Alignment = taRightJustify
        AutoSize = False
        Caption = 'siglo'
        Font.Color = clNavy
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = [fsBold]
        ParentFont = False
      end
      object Edit9: TEdit
        Left = 106
        Top = 184
        Width = 120
        Height = 23
        TabOrder = 5
        Text = '0'
        MaxLength = 50
        OnChange = Edit9Change
        OnKeyDown = Edit1KeyDown
        OnKeyPress = Edit1KeyPress
      end
    end
    object Label10: TLabel
      Left = 250
      Top = 18
      Width = 110
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'milisegundo'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Edit10: TEdit
      Left = 366
      Top = 14
      Width = 146
      Height = 23
      TabOrder = 4
      Text = '0'
      OnChange = Edit10Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Label11: TLabel
      Left = 250
      Top = 50
      Width = 110
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'microsegundo'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Edit11: TEdit
      Left = 366
      Top = 46
      Width = 146
      Height = 23
      TabOrder = 5
      Text = '0'
      OnChange = Edit11Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Label12: TLabel
      Left = 250
      Top = 82
      Width = 110
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'nanosegundo'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Edit12: TEdit
      Left = 366
      Top = 78
      Width = 146
      Height = 23
      TabOrder = 6
      Text = '0'
      OnChange = Edit12Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Label13: TLabel
      Left = 250
      Top = 114
      Width = 110
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'blink'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Edit13: TEdit
      Left = 366
      Top = 110
      Width = 146
      Height = 23
      TabOrder = 7
      Text = '0'
      OnChange = Edit13Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Label14: TLabel
      Left = 250
      Top = 146
      Width = 110
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'shake'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Edit14: TEdit
      Left = 366
      Top = 142
      Width = 146
      Height = 23
      TabOrder = 8
      Text = '0'
      OnChange = Edit14Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Label15: TLabel
      Left = 250
      Top = 178
      Width = 110
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'wink'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Edit15: TEdit
      Left = 366
      Top = 174
      Width = 146
      Height = 23
      TabOrder = 9
      Text = '0'
      OnChange = Edit15Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Label16: TLabel
      Left = 250
      Top = 210
      Width = 110
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'unidad atómica'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Edit16: TEdit
      Left = 366
      Top = 206
      Width = 146
      Height = 23
      TabOrder = 10
      Text = '0'
      OnChange = Edit16Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Label17: TLabel
      Left = 250
      Top = 242
      Width = 110
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'elemental'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Edit17: TEdit
      Left = 366
      Top = 238
      Width = 146
      Height = 23
      TabOrder = 11
      Text = '0'
      OnChange = Edit17Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Label18: TLabel
      Left = 522
      Top = 18
      Width = 110
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'mes sideral'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Edit18: TEdit
      Left = 638
      Top = 14
      Width = 146
      Height = 23
      TabOrder = 12
      Text = '0'
      OnChange = Edit18Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Label19: TLabel
      Left = 522
      Top = 50
      Width = 110
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'mes solar medio'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Edit19: TEdit
      Left = 638
      Top = 46
      Width = 146
      Height = 23
      TabOrder = 13
      Text = '0'
      OnChange = Edit19Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Label20: TLabel
      Left = 522
      Top = 82
      Width = 110
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'mes lunar'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Edit20: TEdit
      Left = 638
      Top = 78
      Width = 146
      Height = 23
      TabOrder = 14
      Text = '0'
      OnChange = Edit20Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Label23: TLabel
      Left = 522
      Top = 114
      Width = 110
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'año sideral'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Edit21: TEdit
      Left = 638
      Top = 110
      Width = 146
      Height = 23
      TabOrder = 15
      Text = '0'
      OnChange = Edit21Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Label24: TLabel
      Left = 522
      Top = 146
      Width = 110
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'año solar medio'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Edit22: TEdit
      Left = 638
      Top = 142
      Width = 146
      Height = 23
      TabOrder = 16
      Text = '0'
      OnChange = Edit22Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Label21: TLabel
      Left = 522
      Top = 178
      Width = 110
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'año Bessel astr.'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Edit23: TEdit
      Left = 638
      Top = 174
      Width = 146
      Height = 23
      TabOrder = 17
      Text = '0'
      OnChange = Edit23Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Label22: TLabel
      Left = 522
      Top = 210
      Width = 110
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'año calendario'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Edit24: TEdit
      Left = 638
      Top = 206
      Width = 146
      Height = 23
      TabOrder = 18
      Text = '0'
      OnChange = Edit24Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Label25: TLabel
      Left = 522
      Top = 242
      Width = 110
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'año tropical'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Edit25: TEdit
      Left = 638
      Top = 238
      Width = 146
      Height = 23
      TabOrder = 19
      Text = '0'
      OnChange = Edit25Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
  end
end
