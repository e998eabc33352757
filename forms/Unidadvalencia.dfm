object FormValencia: TFormValencia
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  Caption = 'Unidades Antiguas de Valencia'
  ClientHeight = 404
  ClientWidth = 541
  Color = 16117735
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Icon.Archivo = 'Unidadvalencia_Icono.png'
  Position = poMainFormCenter
  PixelsPerInch = 96
  TextHeight = 13
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 542
    Height = 33
    Anchors = [akLeft, akTop, akRight]
    Caption = 'MEDIDAS ANTIGUAS DE VALENCIA'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI Semibold'
    Font.Style = [fsBold]
    ParentFont = False
    TabOrder = 0
  end
  object PageControl1: TPageControl
    Left = 0
    Top = 40
    Width = 537
    Height = 313
    ActivePage = TabSheet1
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    HotTrack = True
    ParentFont = False
    TabOrder = 1
    object TabSheet1: TTabSheet
      Caption = 'Longitud'
      ImageIndex = 0
      object Label1: TLabel
        Left = 30
        Top = 30
        Width = 30
        Height = 15
        Alignment = taRightJustify
        Caption = 'metro'
      end
      object Label2: TLabel
        Left = 307
        Top = 30
        Width = 25
        Height = 15
        Alignment = taRightJustify
        Caption = 'Vara'
      end
      object Label3: TLabel
        Left = 316
        Top = 62
        Width = 16
        Height = 15
        Alignment = taRightJustify
        Caption = 'Pie'
      end
      object Label4: TLabel
        Left = 304
        Top = 94
        Width = 28
        Height = 15
        Alignment = taRightJustify
        Caption = 'Palmo'
      end
      object Label6: TLabel
        Left = 292
        Top = 126
        Width = 40
        Height = 15
        Alignment = taRightJustify
        Caption = 'Pulgada'
      end
      object Label5: TLabel
        Left = 307
        Top = 158
        Width = 25
        Height = 15
        Alignment = taRightJustify
        Caption = 'Dedo'
      end
      object Label7: TLabel
        Left = 304
        Top = 190
        Width = 28
        Height = 15
        Alignment = taRightJustify
        Caption = 'Línea'
      end
      object Label8: TLabel
        Left = 301
        Top = 222
        Width = 31
        Height = 15
        Alignment = taRightJustify
        Caption = 'Punto'
      end
      object Edit1: TEdit
        Left = 66
        Top = 27
        Width = 162
        Height = 23
        Color = 16117735
        TabOrder = 0
        Text = '0'
        OnChange = Edit1Change
        OnKeyDown = Edit1KeyDown
        OnKeyPress = Edit1KeyPress
      end
      object Edit2: TEdit
        Left = 338
        Top = 27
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
        Left = 338
        Top = 59
        Width = 121
        Height = 23
        Color = 16117735
        TabOrder = 2
        Text = '0'
        OnChange = Edit2Change
        OnKeyDown = Edit1KeyDown
        OnKeyPress = Edit1KeyPress
      end
      object Edit4: TEdit
        Left = 338
        Top = 91
        Width = 121
        Height = 23
        Color = 16117735
        TabOrder = 3
        Text = '0'
        OnChange = Edit2Change
        OnKeyDown = Edit1KeyDown
        OnKeyPress = Edit1KeyPress
      end
      object Edit6: TEdit
        Left = 338
        Top = 123
        Width = 121
        Height = 23
        Color = 16117735
        TabOrder = 5
        Text = '0'
        OnChange = Edit2Change
        OnKeyDown = Edit1KeyDown
        OnKeyPress = Edit1KeyPress
      end
      object Edit5: TEdit
        Left = 338
        Top = 155
        Width = 121
        Height = 23
        Color = 16117735
        TabOrder = 4
        Text = '0'
        OnChange = Edit2Change
        OnKeyDown = Edit1KeyDown
        OnKeyPress = Edit1KeyPress
      end
      object Edit7: TEdit
        Left = 338
        Top = 187
        Width = 121
        Height = 23
        Color = 16117735
        TabOrder = 6
        Text = '0'
        OnChange = Edit2Change
        OnKeyDown = Edit1KeyDown
        OnKeyPress = Edit1KeyPress
      end
      object Edit8: TEdit
        Left = 338
        Top = 219
        Width = 121
        Height = 23
        Color = 16117735
        TabOrder = 7
        Text = '0'
        OnChange = Edit2Change
        OnKeyDown = Edit1KeyDown
        OnKeyPress = Edit1KeyPress
      end
      object Memo1: TMemo
        Left = 67
        Top = 92
        Width = 162
        Height = 129
        BevelKind = bkTile
        BorderStyle = bsNone
        Color = 16117735
        HideSelection = False
        ReadOnly = True
        TabOrder = 8
      end
    end
    object TabSheet2: TTabSheet
      Caption = 'Agrarias'
      ImageIndex = 1
      object Label9: TLabel
        Left = 24
        Top = 30
        Width = 36
        Height = 15
        Alignment = taRightJustify
        Caption = 'metro ²'
      end
      object Label17: TLabel
        Left = 36
        Top = 62
        Width = 24
        Height = 15
        Alignment = taRightJustify
        Caption = 'área'
      end
      object Label10: TLabel
        Left = 295
        Top = 30
        Width = 37
        Height = 15
        Alignment = taRightJustify
        Caption = 'Fanega'
        Hint = 'Fanega superficial de 1012 ½ varas valencianas cuadradas'
        ParentShowHint = False
        ShowHint = True
      end
      object Label11: TLabel
        Left = 286
        Top = 62
        Width = 46
        Height = 15
        Alignment = taRightJustify
        Caption = 'Cuartilla'
      end
      object Label12: TLabel
        Left = 295
        Top = 94
        Width = 37
        Height = 15
        Alignment = taRightJustify
        Caption = 'Celemín'
      end
      object Label13: TLabel
        Left = 286
        Top = 126
        Width = 46
        Height = 15
        Alignment = taRightJustify
        Caption = 'Cuartillo'
      end
      object Label14: TLabel
        Left = 286
        Top = 158
        Width = 46
        Height = 15
        Alignment = taRightJustify
        Caption = 'Estadal ²'
      end
      object Label15: TLabel
        Left = 301
        Top = 190
        Width = 31
        Height = 15
        Alignment = taRightJustify
        Caption = 'Vara ²'
      end
      object Label16: TLabel
        Left = 301
        Top = 222
        Width = 31
        Height = 15
        Alignment = taRightJustify
        Caption = 'Braza'
      end
      object SpeedButton1: TSpeedButton
        Left = 483
        Top = 28
        Width = 23
        Height = 22
        Glyph.Archivo = 'Unidadvalencia_SpeedButton1.png'
        OnClick = SpeedButton1Click
      end
      object Edit9: TEdit
        Left = 66
        Top = 27
        Width = 162
        Height = 23
        Color = 16117735
        TabOrder = 0
        Text = '0'
        OnChange = Edit9Change
        OnKeyDown = Edit1KeyDown
        OnKeyPress = Edit1KeyPress
      end
      object Edit10: TEdit
        Left = 338
        Top = 27
        Width = 121
        Height = 23
        Color = 16117735
        TabOrder = 1
        Text = '0'
        OnChange = Edit15Change
        OnKeyDown = Edit1KeyDown
        OnKeyPress = Edit1KeyPress
      end
      object Edit11: TEdit
        Left = 338
        Top = 59
        Width = 121
        Height = 23
        Color = 16117735
        TabOrder = 2
        Text = '0'
        OnChange = Edit15Change
        OnKeyDown = Edit1KeyDown
        OnKeyPress = Edit1KeyPress
      end
      object Edit12: TEdit
        Left = 338
        Top = 91
        Width = 121
        Height = 23
        Color = 16117735
        TabOrder = 3
        Text = '0'
        OnChange = Edit15Change
        OnKeyDown = Edit1KeyDown
        OnKeyPress = Edit1KeyPress
      end
      object Edit13: TEdit
        Left = 338
        Top = 123
        Width = 121
        Height = 23
        Color = 16117735
        TabOrder = 4
        Text = '0'
        OnChange = Edit15Change
        OnKeyDown = Edit1KeyDown
        OnKeyPress = Edit1KeyPress
      end
      object Edit14: TEdit
        Left = 338
        Top = 155
        Width = 121
        Height = 23
        Color = 16117735
        TabOrder = 5
        Text = '0'
        OnChange = Edit15Change
        OnKeyDown = Edit1KeyDown
        OnKeyPress = Edit1KeyPress
      end
      object Edit15: TEdit
        Left = 338
        Top = 187
        Width = 121
        Height = 23
        Color = 16117735
        TabOrder = 6
        Text = '0'
        OnChange = Edit15Change
        OnKeyDown = Edit1KeyDown
        OnKeyPress = Edit1KeyPress
      end
      object Edit16: TEdit
        Left = 338
        Top = 219
        Width = 121
        Height = 23
        Color = 16117735
        TabOrder = 7
        Text = '0'
        OnChange = Edit15Change
        OnKeyDown = Edit1KeyDown
        OnKeyPress = Edit1KeyPress
      end
      object Edit17: TEdit
        Left = 66
        Top = 59
        Width = 162
        Height = 23
        Color = 16117735
        TabOrder = 8
        Text = '0'
        OnChange = Edit15Change
        OnKeyDown = Edit1KeyDown
        OnKeyPress = Edit1KeyPress
      end
    end
    object TabSheet3: TTabSheet
      Caption = 'Superficie'
      ImageIndex = 2
      object Label18: TLabel
        Left = 21
        Top = 30
        Width = 39
        Height = 15
        Alignment = taRightJustify
        Caption = 'metro ²'
      end
      object Label19: TLabel
        Left = 303
        Top = 30
        Width = 29
        Height = 15
        Alignment = taRightJustify
        Caption = 'Vara ²'
      end
      object Label20: TLabel
        Left = 309
        Top = 62
        Width = 23
        Height = 15
        Alignment = taRightJustify
        Caption = 'Pie ²'
      end
      object Label21: TLabel
        Left = 291
        Top = 94
        Width = 41
        Height = 15
        Alignment = taRightJustify
        Caption = 'Palmo ²'
      end
      object Label22: TLabel
        Left = 282
        Top = 127
        Width = 50
        Height = 15
        Alignment = taRightJustify
        Caption = 'Pulgada ²'
      end
      object Label23: TLabel
        Left = 297
        Top = 158
        Width = 35
        Height = 15
        Alignment = taRightJustify
        Caption = 'Dedo ²'
      end
      object Label24: TLabel
        Left = 297
        Top = 190
        Width = 35
        Height = 15
        Alignment = taRightJustify
        Caption = 'Línea ²'
      end
      object Label25: TLabel
        Left = 293
        Top = 222
        Width = 39
        Height = 15
        Alignment = taRightJustify
        Caption = 'Punto ²'
      end
      object Edit18: TEdit
        Left = 66
        Top = 27
        Width = 162
        Height = 23
        Color = 16117735
        TabOrder = 0
        Text = '0'
        OnChange = Edit18Change
        OnKeyDown = Edit1KeyDown
        OnKeyPress = Edit1KeyPress
      end
      object Edit19: TEdit
        Left = 338
        Top = 27
        Width = 121
        Height = 23
        Color = 16117735
        TabOrder = 1
        Text = '0'
        OnChange = Edit19Change
        OnKeyDown = Edit1KeyDown
        OnKeyPress = Edit1KeyPress
      end
      object Edit20: TEdit
        Left = 338
        Top = 59
        Width = 121
        Height = 23
        Color = 16117735
        TabOrder = 2
        Text = '0'
        OnChange = Edit19Change
        OnKeyDown = Edit1KeyDown
        OnKeyPress = Edit1KeyPress
      end
      object Edit21: TEdit
        Left = 338
        Top = 91
        Width = 121
        Height = 23
        Color = 16117735
        TabOrder = 3
        Text = '0'
        OnChange = Edit19Change
        OnKeyDown = Edit1KeyDown
        OnKeyPress = Edit1KeyPress
      end
      object Edit22: TEdit
        Left = 338
        Top = 123
        Width = 121
        Height = 23
        Color = 16117735
        TabOrder = 4
        Text = '0'
        OnChange = Edit19Change
        OnKeyDown = Edit1KeyDown
        OnKeyPress = Edit1KeyPress
      end
      object Edit23: TEdit
        Left = 338
        Top = 155
        Width = 121
        Height = 23
        Color = 16117735
        TabOrder = 5
        Text = '0'
        OnChange = Edit19Change
        OnKeyDown = Edit1KeyDown
        OnKeyPress = Edit1KeyPress
      end
      object Edit24: TEdit
        Left = 338
        Top = 187
        Width = 121
        Height = 23
        Color = 16117735
        TabOrder = 6
        Text = '0'
        OnChange = Edit19Change
        OnKeyDown = Edit1KeyDown
        OnKeyPress = Edit1KeyPress
      end
      object Edit25: TEdit
        Left = 338
        Top = 219
        Width = 121
        Height = 23
        Color = 16117735
        TabOrder = 7
        Text = '0'
        OnChange = Edit19Change
        OnKeyDown = Edit1KeyDown
        OnKeyPress = Edit1KeyPress
      end
      object Memo2: TMemo
        Left = 67
        Top = 92
        Width = 161
        Height = 129
        BevelKind = bkTile
        BorderStyle = bsNone
        Color = 16117735
        HideSelection = False
        Lines.Strings = (
          '')
        ReadOnly = True
        TabOrder = 8
      end
    end
    object TabSheet4: TTabSheet
      Caption = 'Volumen'
      ImageIndex = 3
      object Label26: TLabel
        Left = 21
        Top = 30
        Width = 39
        Height = 15
        Alignment = taRightJustify
        Caption = 'metro ³'
      end
      object Label27: TLabel
        Left = 303
        Top = 30
        Width = 29
        Height = 15
        Alignment = taRightJustify
        Caption = 'Vara ³'
      end
      object Label28: TLabel
        Left = 309
        Top = 62
        Width = 23
        Height = 15
        Alignment = taRightJustify
        Caption = 'Pie ³'
      end
      object Label29: TLabel
        Left = 291
        Top = 94
        Width = 41
        Height = 15
        Alignment = taRightJustify
        Caption = 'Palmo ³'
      end
      object Label30: TLabel
        Left = 282
        Top = 126
        Width = 50
        Height = 15
        Alignment = taRightJustify
        Caption = 'Pulgada ³'
      end
      object Label31: TLabel
        Left = 297
        Top = 158
        Width = 35
        Height = 15
        Alignment = taRightJustify
        Caption = 'Dedo ³'
      end
      object Label32: TLabel
        Left = 297
        Top = 190
        Width = 35
        Height = 15
        Alignment = taRightJustify
        Caption = 'Línea ³'
      end
      object Label33: TLabel
        Left = 293
        Top = 222
        Width = 39
        Height = 15
        Alignment = taRightJustify
        Caption = 'Punto ³'
      end
      object Edit26: TEdit
        Left = 66
        Top = 27
        Width = 162
        Height = 23
        Color = 16117735
        TabOrder = 0
        Text = '0'
        OnChange = Edit26Change
        OnKeyDown = Edit1KeyDown
        OnKeyPress = Edit1KeyPress
      end
      object Edit27: TEdit
        Left = 338
        Top = 27
        Width = 121
        Height = 23
        Color = 16117735
        TabOrder = 1
        Text = '0'
        OnChange = Edit27Change
        OnKeyDown = Edit1KeyDown
        OnKeyPress = Edit1KeyPress
      end
      object Edit28: TEdit
        Left = 338
        Top = 59
        Width = 121
        Height = 23
        Color = 16117735
        TabOrder = 2
        Text = '0'
        OnChange = Edit27Change
        OnKeyDown = Edit1KeyDown
        OnKeyPress = Edit1KeyPress
      end
      object Edit29: TEdit
        Left = 338
        Top = 91
        Width = 121
        Height = 23
        Color = 16117735
        TabOrder = 3
        Text = '0'
        OnChange = Edit27Change
        OnKeyDown = Edit1KeyDown
        OnKeyPress = Edit1KeyPress
      end
      object Edit30: TEdit
        Left = 338
        Top = 123
        Width = 121
        Height = 23
        Color = 16117735
        TabOrder = 4
        Text = '0'
        OnChange = Edit27Change
        OnKeyDown = Edit1KeyDown
        OnKeyPress = Edit1KeyPress
      end
      object Edit31: TEdit
        Left = 338
        Top = 155
        Width = 121
        Height = 23
        Color = 16117735
        TabOrder = 5
        Text = '0'
        OnChange = Edit27Change
        OnKeyDown = Edit1KeyDown
        OnKeyPress = Edit1KeyPress
      end
      object Edit32: TEdit
        Left = 338
        Top = 187
        Width = 121
        Height = 23
        Color = 16117735
        TabOrder = 6
        Text = '0'
        OnChange = Edit27Change
        OnKeyDown = Edit1KeyDown
        OnKeyPress = Edit1KeyPress
      end
      object Edit33: TEdit
        Left = 338
        Top = 219
        Width = 121
        Height = 23
        Color = 16117735
        TabOrder = 7
        Text = '0'
        OnChange = Edit27Change
        OnKeyDown = Edit1KeyDown
        OnKeyPress = Edit1KeyPress
      end
      object Memo3: TMemo
        Left = 67
        Top = 92
        Width = 161
        Height = 129
        BevelKind = bkTile
        BorderStyle = bsNone
        Color = 16117735
        HideSelection = False
        Lines.Strings = (
          '')
        ReadOnly = True
        TabOrder = 8
      end
    end
    object TabSheet5: TTabSheet
      Caption = 'Peso'
      ImageIndex = 4
      object Label34: TLabel
        Left = 25
        Top = 30
        Width = 35
        Height = 15
        Alignment = taRightJustify
        Caption = 'gramo'
      end
      object Label35: TLabel
        Left = 6
        Top = 62
        Width = 54
        Height = 15
        Alignment = taRightJustify
        Caption = 'kilogramo'
      end
      object Label36: TLabel
        Left = 285
        Top = 30
        Width = 47
        Height = 15
        Alignment = taRightJustify
        Caption = 'Tonelada'
      end
      object Label37: TLabel
        Left = 293
        Top = 62
        Width = 39
        Height = 15
        Alignment = taRightJustify
        Caption = 'Quintal'
      end
      object Label42: TLabel
        Left = 296
        Top = 94
        Width = 36
        Height = 15
        Alignment = taRightJustify
        Caption = 'Arroba'
      end
      object Label41: TLabel
        Left = 306
        Top = 126
        Width = 26
        Height = 15
        Alignment = taRightJustify
        Caption = 'Libra'
      end
      object Label40: TLabel
        Left = 305
        Top = 158
        Width = 27
        Height = 15
        Alignment = taRightJustify
        Caption = 'Onza'
      end
      object Label39: TLabel
        Left = 290
        Top = 190
        Width = 42
        Height = 15
        Alignment = taRightJustify
        Caption = 'Adarme'
      end
      object Label38: TLabel
        Left = 300
        Top = 222
        Width = 32
        Height = 15
        Alignment = taRightJustify
        Caption = 'Grano'
      end
      object Edit34: TEdit
        Left = 66
        Top = 27
        Width = 161
        Height = 23
        Color = 16117735
        TabOrder = 0
        Text = '0'
        OnChange = Edit34Change
        OnKeyDown = Edit1KeyDown
        OnKeyPress = Edit1KeyPress
      end
      object Edit35: TEdit
        Left = 66
        Top = 59
        Width = 161
        Height = 23
        Color = 16117735
        TabOrder = 1
        Text = '0'
        OnChange = Edit36Change
        OnKeyDown = Edit1KeyDown
        OnKeyPress = Edit1KeyPress
      end
      object Edit36: TEdit
        Left = 338
        Top = 27
        Width = 121
        Height = 23
        Color = 16117735
        TabOrder = 2
        Text = '0'
        OnChange = Edit36Change
        OnKeyDown = Edit1KeyDown
        OnKeyPress = Edit1KeyPress
      end
      object Edit37: TEdit
        Left = 338
        Top = 59
        Width = 121
        Height = 23
        Color = 16117735
        TabOrder = 3
        Text = '0'
        OnChange = Edit36Change
        OnKeyDown = Edit1KeyDown
        OnKeyPress = Edit1KeyPress
      end
      object Edit38: TEdit
        Left = 338
        Top = 91
        Width = 121
        Height = 23
        Color = 16117735
        TabOrder = 4
        Text = '0'
        OnChange = Edit36Change
        OnKeyDown = Edit1KeyDown
        OnKeyPress = Edit1KeyPress
      end
      object Edit39: TEdit
        Left = 338
        Top = 123
        Width = 121
        Height = 23
        Color = 16117735
        TabOrder = 5
        Text = '0'
        OnChange = Edit36Change
        OnKeyDown = Edit1KeyDown
        OnKeyPress = Edit1KeyPress
      end
      object Edit40: TEdit
        Left = 338
        Top = 155
        Width = 121
        Height = 23
        Color = 16117735
        TabOrder = 6
        Text = '0'
        OnChange = Edit36Change
        OnKeyDown = Edit1KeyDown
        OnKeyPress = Edit1KeyPress
      end
      object Edit41: TEdit
        Left = 338
        Top = 187
        Width = 121
        Height = 23
        Color = 16117735
        TabOrder = 7
        Text = '0'
        OnChange = Edit36Change
        OnKeyDown = Edit1KeyDown
        OnKeyPress = Edit1KeyPress
      end
      object Edit42: TEdit
        Left = 338
        Top = 219
        Width = 121
        Height = 23
        Color = 16117735
        TabOrder = 8
        Text = '0'
        OnChange = Edit36Change
        OnKeyDown = Edit1KeyDown
        OnKeyPress = Edit1KeyPress
      end
      object Memo4: TMemo
        Left = 67
        Top = 110
        Width = 161
        Height = 129
        BevelKind = bkTile
        BorderStyle = bsNone
        Color = 16117735
        HideSelection = False
        Lines.Strings = (
          '')
        ReadOnly = True
        TabOrder = 9
      end
    end
    object TabSheet6: TTabSheet
      Caption = 'Líquidos'
      ImageIndex = 5
      object GroupBox1: TGroupBox
        Left = 16
        Top = 8
        Width = 505
        Height = 121
        Caption = 'Vino'
        TabOrder = 0
        object Label43: TLabel
          Left = 34
          Top = 27
          Width = 24
          Height = 15
          Alignment = taRightJustify
          Caption = 'litro'
        end
        object Label44: TLabel
          Left = 312
          Top = 27
          Width = 42
          Height = 15
          Alignment = taRightJustify
          Caption = 'cántaro'
        end
        object Label45: TLabel
          Left = 309
          Top = 59
          Width = 45
          Height = 15
          Alignment = taRightJustify
          Caption = 'cuartillo'
        end
        object Edit43: TEdit
          Left = 64
          Top = 24
          Width = 162
          Height = 23
          Color = 16117735
          TabOrder = 0
          Text = '0'
          OnChange = Edit43Change
          OnKeyDown = Edit1KeyDown
          OnKeyPress = Edit1KeyPress
        end
        object Edit44: TEdit
          Left = 360
          Top = 24
          Width = 121
          Height = 23
          Color = 16117735
          TabOrder = 1
          Text = '0'
          OnChange = Edit44Change
          OnKeyDown = Edit1KeyDown
          OnKeyPress = Edit1KeyPress
        end
        object Edit45: TEdit
          Left = 360
          Top = 56
          Width = 121
          Height = 23
          Color = 16117735
          TabOrder = 2
          Text = '0'
          OnChange = Edit44Change
          OnKeyDown = Edit1KeyDown
          OnKeyPress = Edit1KeyPress
        end
      end
      object GroupBox2: TGroupBox
        Left = 16
        Top = 142
        Width = 505
        Height = 121
        Caption = 'Aceite'
        TabOrder = 1
        object Label46: TLabel
          Left = 34
          Top = 27
          Width = 24
          Height = 15
          Alignment = taRightJustify
          Caption = 'litro'
        end
        object Label47: TLabel
          Left = 318
          Top = 27
          Width = 36
          Height = 15
          Alignment = taRightJustify
          Caption = 'arroba'
        end
        object Label48: TLabel
          Left = 312
          Top = 59
          Width = 42
          Height = 15
          Alignment = taRightJustify
          Caption = 'azumbre'
        end
        object Edit46: TEdit
          Left = 64
          Top = 24
          Width = 162
          Height = 23
          Color = 16117735
          TabOrder = 0
          Text = '0'
          OnChange = Edit46Change
          OnKeyDown = Edit1KeyDown
          OnKeyPress = Edit1KeyPress
        end
        object Edit47: TEdit
          Left = 360
          Top = 24
          Width = 121
          Height = 23
          Color = 16117735
          TabOrder = 1
          Text = '0'
          OnChange = Edit47Change
          OnKeyDown = Edit1KeyDown
          OnKeyPress = Edit1KeyPress
        end
        object Edit48: TEdit
          Left = 360
          Top = 56
          Width = 121
          Height = 23
          Color = 16117735
          TabOrder = 2
          Text = '0'
          OnChange = Edit47Change
          OnKeyDown = Edit1KeyDown
          OnKeyPress = Edit1KeyPress
        end
      end
    end
  end
  object Panel2: TPanel
    Left = 0
    Top = 352
    Width = 537
    Height = 49
    Caption = ''
    TabOrder = 2
    object BitBtn1: TBitBtn
      Left = 441
      Top = 12
      Width = 75
      Height = 25
      Cancel = True
      Caption = 'Volver'
      Default = True
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      NumGlyphs = 2
      Glyph.Archivo = 'Unidadvalencia_BitBtn1.png'
      ModalResult = 1
      ParentFont = False
      TabOrder = 0
    end
  end
end
