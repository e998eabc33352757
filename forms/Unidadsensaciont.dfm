object Form4: TForm4
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  Caption = 'Sensación Térmica'
  ClientHeight = 282
  ClientWidth = 536
  Color = 16117735
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = 'Segoe UI'
  Font.Style = []
  KeyPreview = True
  OldCreateOrder = False
  Position = poMainFormCenter
  OnCreate = FormCreate
  OnKeyDown = FormKeyDown
  PixelsPerInch = 96
  TextHeight = 15
  object StatusBar1: TStatusBar
    Left = 0
    Top = 263
    Width = 536
    Height = 19
    Align = alBottom
    AutoHint = True
  end
  object PageControl1: TPageControl
    Left = 0
    Top = 0
    Width = 536
    Height = 263
    ActivePage = TabSheet1
    Align = alClient
    HotTrack = True
    MultiLine = True
    TabOrder = 0
    object TabSheet1: TTabSheet
      Caption = 'TabSheet1'
      object Bevel1: TBevel
        Left = 6
        Top = 6
        Width = 516
        Height = 225
        Shape = bsFrame
      end
      object Label17: TLabel
        Left = 12
        Top = 14
        Width = 504
        Height = 15
        Alignment = taCenter
        AutoSize = False
        Caption = 'Sensación térmica por el efecto combinado del calor, la humedad y el viento'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clNavy
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = [fsBold]
        ParentFont = False
      end
      object Label1: TLabel
        Left = 30
        Top = 44
        Width = 71
        Height = 15
        Caption = 'Temperatura:'
      end
      object Label6: TLabel
        Left = 106
        Top = 66
        Width = 23
        Height = 15
        Caption = '[ºC]'
      end
      object Label3: TLabel
        Left = 190
        Top = 44
        Width = 100
        Height = 15
        Caption = 'Humedad relativa:'
      end
      object Label7: TLabel
        Left = 266
        Top = 66
        Width = 20
        Height = 15
        Caption = '[%]'
      end
      object Label5: TLabel
        Left = 350
        Top = 44
        Width = 118
        Height = 15
        Caption = 'Velocidad del viento:'
      end
      object Label8: TLabel
        Left = 456
        Top = 66
        Width = 55
        Height = 15
        Caption = '[Km/hora]'
      end
      object Label2: TLabel
        Left = 150
        Top = 112
        Width = 105
        Height = 15
        Caption = 'Sensación Térmica:'
      end
      object Label16: TLabel
        Left = 330
        Top = 112
        Width = 23
        Height = 15
        Caption = '[ºC]'
      end
      object ComboBox1: TComboBox
        Left = 30
        Top = 62
        Width = 70
        Height = 23
        Hint = 'Temperatura ambiente, en º C'
        Style = csDropDownList
        TabOrder = 0
        OnChange = ComboBox1Change
      end
      object ComboBox2: TComboBox
        Left = 190
        Top = 62
        Width = 70
        Height = 23
        Hint = 'Humedad relativa ambiente, en %'
        Style = csDropDownList
        TabOrder = 1
        OnChange = ComboBox2Change
      end
      object ComboBox3: TComboBox
        Left = 350
        Top = 62
        Width = 100
        Height = 23
        Hint = 'Velocidad del viento, en Km/hora'
        Style = csDropDownList
        TabOrder = 2
        OnChange = ComboBox3Change
      end
      object Edit1: TEdit
        Left = 264
        Top = 108
        Width = 60
        Height = 23
        Hint = 'Sensación térmica, en º C'
        Color = clInfoBk
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = [fsBold]
        ParentFont = False
        ReadOnly = True
        TabOrder = 3
        Text = '16'
      end
      object Panel1: TPanel
        Left = 10
        Top = 150
        Width = 145
        Height = 75
        Hint = 'Categoría del peligro'
        Caption = '¡Buenos días!'
        Color = clAqua
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = [fsBold]
        ParentBackground = False
        ParentFont = False
        TabOrder = 4
      end
      object Panel2: TPanel
        Left = 155
        Top = 150
        Width = 367
        Height = 75
        Hint = 'Síndrome provocado'
        BevelInner = bvLowered
        Color = clWhite
        ParentBackground = False
        TabOrder = 5
        object Label15: TLabel
          Left = 2
          Top = 2
          Width = 363
          Height = 71
          Hint = 'Síndrome provocado por el calor'
          Align = alClient
          AutoSize = False
          Caption = ' ¿Hace calor?'
          Font.Charset = DEFAULT_CHARSET
          Font.Color = clWindowText
          Font.Height = -12
          Font.Name = 'Segoe UI'
          Font.Style = [fsBold]
          Layout = tlCenter
          ParentFont = False
          WordWrap = True
        end
      end
    end
    object TabSheet2: TTabSheet
      Caption = 'TabSheet2'
      ImageIndex = 1
      object Bevel2: TBevel
        Left = 6
        Top = 6
        Width = 516
        Height = 225
        Shape = bsFrame
      end
      object Label18: TLabel
        Left = 12
        Top = 14
        Width = 504
        Height = 15
        Alignment = taCenter
        AutoSize = False
        Caption = 'Sensación térmica por efecto del viento:'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clNavy
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = [fsBold]
        ParentFont = False
      end
      object Label9: TLabel
        Left = 80
        Top = 44
        Width = 71
        Height = 15
        Caption = 'Temperatura:'
      end
      object Label10: TLabel
        Left = 156
        Top = 66
        Width = 23
        Height = 15
        Caption = '[ºC]'
      end
      object Label13: TLabel
        Left = 320
        Top = 44
        Width = 118
        Height = 15
        Caption = 'Velocidad del viento:'
      end
      object Label14: TLabel
        Left = 396
        Top = 66
        Width = 55
        Height = 15
        Caption = '[Km/hora]'
      end
      object Label4: TLabel
        Left = 150
        Top = 112
        Width = 105
        Height = 15
        Caption = 'Sensación Térmica:'
      end
      object Label19: TLabel
        Left = 330
        Top = 112
        Width = 23
        Height = 15
        Caption = '[ºC]'
      end
      object ComboBox4: TComboBox
        Left = 80
        Top = 62
        Width = 70
        Height = 23
        Hint = 'Temperatura ambiente, en º C'
        Style = csDropDownList
        TabOrder = 0
        OnChange = ComboBox4Change
      end
      object ComboBox6: TComboBox
        Left = 320
        Top = 62
        Width = 70
        Height = 23
        Hint = 'Velocidad del viento, en Km/hora'
        Style = csDropDownList
        TabOrder = 1
        OnChange = ComboBox6Change
      end
      object Edit2: TEdit
        Left = 264
        Top = 108
        Width = 60
        Height = 23
        Hint = 'Sensación térmica, en º C'
        Color = clInfoBk
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = [fsBold]
        ParentFont = False
        ReadOnly = True
        TabOrder = 2
        Text = '10'
      end
      object Panel3: TPanel
        Left = 10
        Top = 150
        Width = 145
        Height = 75
        Hint = 'Categoría del peligro'
        Caption = '¡Buenos días!'
        Color = clMoneyGreen
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = [fsBold]
        ParentBackground = False
        ParentFont = False
        TabOrder = 3
      end
      object Panel4: TPanel
        Left = 155
        Top = 150
        Width = 367
        Height = 75
        BevelInner = bvLowered
        Color = clWindow
        ParentBackground = False
        TabOrder = 4
        object Label20: TLabel
          Left = 2
          Top = 2
          Width = 363
          Height = 71
          Hint = 'Peligro de congelamiento'
          Align = alClient
          AutoSize = False
          Caption = ' ¿Está fresco?'
          Font.Charset = DEFAULT_CHARSET
          Font.Color = clWindowText
          Font.Height = -12
          Font.Name = 'Segoe UI'
          Font.Style = [fsBold]
          Layout = tlCenter
          ParentFont = False
          WordWrap = True
        end
      end
    end
  end
end
