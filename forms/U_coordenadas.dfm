object Coordenadas: TCoordenadas
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  BorderWidth = 3
  Caption = 'Coordenadas geográficas - WGS 84'
  ClientHeight = 525
  ClientWidth = 462
  Color = 16117735
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'Tahoma'
  Font.Style = []
  Position = poMainFormCenter
  object GroupBox1: TGroupBox
    Left = 0
    Top = 0
    Width = 456
    Height = 262
    Caption = 'Sistema sexagesimal'
    Color = clWhite
    ParentBackground = False
    ParentColor = False
    TabOrder = 0
    object GroupBox2: TGroupBox
      Left = 12
      Top = 22
      Width = 432
      Height = 86
      Caption = 'Grados y decimales'
      TabOrder = 0
      object Label1: TLabel
        Left = 16
        Top = 28
        Width = 77
        Height = 14
        Caption = 'Latitud (φ)'
      end
      object Edit1: TEdit
        Left = 120
        Top = 24
        Width = 160
        Height = 21
        TabOrder = 0
        Text = '0'
        OnChange = Edit1Change
        OnKeyPress = Edit1KeyPress
      end
      object Label8: TLabel
        Left = 284
        Top = 24
        Width = 8
        Height = 14
        Caption = '°'
      end
      object Label2: TLabel
        Left = 16
        Top = 58
        Width = 84
        Height = 14
        Caption = 'Longitud (λ)'
      end
      object Edit2: TEdit
        Left = 120
        Top = 54
        Width = 160
        Height = 21
        TabOrder = 1
        Text = '0'
        OnChange = Edit8Change
        OnKeyPress = Edit1KeyPress
      end
      object Label9: TLabel
        Left = 284
        Top = 54
        Width = 8
        Height = 14
        Caption = '°'
      end
    end
    object GroupBox3: TGroupBox
      Left = 12
      Top = 118
      Width = 432
      Height = 130
      Caption = 'Grados, minutos y segundos'
      TabOrder = 1
      object Label3: TLabel
        Left = 16
        Top = 38
        Width = 77
        Height = 14
        Caption = 'Latitud (φ)'
      end
      object Edit3: TEdit
        Left = 120
        Top = 34
        Width = 56
        Height = 21
        TabOrder = 0
        Text = '0'
        OnChange = Edit1Change
        OnKeyPress = Edit1KeyPress
      end
      object Label5: TLabel
        Left = 180
        Top = 34
        Width = 8
        Height = 14
        Caption = '°'
      end
      object Edit4: TEdit
        Left = 194
        Top = 34
        Width = 40
        Height = 21
        TabOrder = 1
        Text = '0'
        OnChange = Edit1Change
        OnKeyPress = Edit1KeyPress
      end
      object Label6: TLabel
        Left = 238
        Top = 34
        Width = 8
        Height = 14
        Caption = #39
      end
      object Edit5: TEdit
        Left = 252
        Top = 34
        Width = 90
        Height = 21
        TabOrder = 2
        Text = '0'
        OnChange = Edit1Change
        OnKeyPress = Edit1KeyPress
      end
      object Label7: TLabel
        Left = 346
        Top = 34
        Width = 14
        Height = 14
        Caption = #39#39
      end
      object Label4: TLabel
        Left = 16
        Top = 86
        Width = 84
        Height = 14
        Caption = 'Longitud (λ)'
      end
      object Edit6: TEdit
        Left = 120
        Top = 82
        Width = 56
        Height = 21
        TabOrder = 3
        Text = '0'
        OnChange = Edit8Change
        OnKeyPress = Edit1KeyPress
      end
      object Label10: TLabel
        Left = 180
        Top = 82
        Width = 8
        Height = 14
        Caption = '°'
      end
      object Edit7: TEdit
        Left = 194
        Top = 82
        Width = 40
        Height = 21
        TabOrder = 4
        Text = '0'
        OnChange = Edit8Change
        OnKeyPress = Edit1KeyPress
      end
      object Label11: TLabel
        Left = 238
        Top = 82
        Width = 8
        Height = 14
        Caption = #39
      end
      object Edit8: TEdit
        Left = 252
        Top = 82
        Width = 90
        Height = 21
        TabOrder = 5
        Text = '0'
        OnChange = Edit8Change
        OnKeyPress = Edit1KeyPress
      end
      object Label12: TLabel
        Left = 346
        Top = 82
        Width = 14
        Height = 14
        Caption = #39#39
      end
    end
  end
  object GroupBox4: TGroupBox
    Left = 0
    Top = 270
    Width = 456
    Height = 200
    Caption = 'Proyección UTM'
    Color = clWhite
    ParentBackground = False
    ParentColor = False
    TabOrder = 1
    object GroupBox5: TGroupBox
      Left = 12
      Top = 22
      Width = 432
      Height = 166
      TabOrder = 0
      object Label13: TLabel
        Left = 16
        Top = 30
        Width = 40
        Height = 14
        Alignment = taRightJustify
        AutoSize = False
        Caption = 'Huso'
      end
      object Edit9: TEdit
        Left = 62
        Top = 26
        Width = 34
        Height = 21
        TabOrder = 2
        Text = '0'
        OnChange = Edit9Change
        OnKeyPress = Edit1KeyPress
      end
      object RadioGroup1: TRadioGroup
        Left = 120
        Top = 12
        Width = 140
        Height = 46
        Caption = 'Hemisferio'
        Columns = 2
        ItemIndex = 0
        Items.Strings = (
          'N'
          'S')
        TabOrder = 3
        OnClick = RadioGroup1Click
      end
      object Label16: TLabel
        Left = 16
        Top = 84
        Width = 77
        Height = 14
        Caption = 'X (easting)'
      end
      object Edit12: TEdit
        Left = 120
        Top = 80
        Width = 160
        Height = 21
        TabOrder = 1
        Text = '0'
        OnChange = Edit9Change
        OnKeyPress = Edit1KeyPress
      end
      object Label14: TLabel
        Left = 284
        Top = 84
        Width = 8
        Height = 14
        Caption = 'm'
      end
      object Label17: TLabel
        Left = 16
        Top = 124
        Width = 84
        Height = 14
        Caption = 'Y (northing)'
      end
      object Edit10: TEdit
        Left = 120
        Top = 120
        Width = 160
        Height = 21
        TabOrder = 0
        Text = '0'
        OnChange = Edit9Change
        OnKeyPress = Edit1KeyPress
      end
      object Label15: TLabel
        Left = 284
        Top = 124
        Width = 8
        Height = 14
        Caption = 'm'
      end
    end
  end
  object Label18: TLabel
    Left = 8
    Top = 480
    Width = 80
    Height = 14
    Cursor = crHandPoint
    Caption = 'Google Maps'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clBlue
    Font.Height = -11
    Font.Name = 'Tahoma'
    Font.Style = [fsUnderline]
    ParentFont = False
    OnClick = Label18Click
  end
  object StatusBar1: TStatusBar
    Left = 0
    Top = 500
    Width = 456
    Height = 19
    Panels = <>
    SimplePanel = True
  end
end
