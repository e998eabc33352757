object FormAndalucia: TFormAndalucia
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  Caption = 'Unidades Antiguas de Andalucía'
  ClientHeight = 442
  ClientWidth = 706
  Color = 16117735
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = 'Segoe UI'
  Font.Style = []
  Position = poMainFormCenter
  OnShow = FormShow
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 706
    Height = 33
    Align = alTop
    Caption = 'MEDIDAS ANTIGUAS DE ANDALUCÍA  (Procedentes del sistema de medidas llamado de Castilla)'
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
    Top = 33
    Width = 706
    Height = 350
    ActivePage = General
    Align = alTop
    HotTrack = True
    MultiLine = True
    TabOrder = 1
    TabWidth = 100
    object General: TTabSheet
      Caption = 'Principales'
      object Panel3: TPanel
        Left = 0
        Top = 0
        Width = 698
        Height = 24
        Align = alTop
        BevelOuter = bvNone
        TabOrder = 0
      end
      object PageControl2: TPageControl
        Left = 0
        Top = 24
        Width = 698
        Height = 298
        ActivePage = TabSheet1
        Align = alClient
        TabOrder = 1
        TabWidth = 200
        object TabSheet1: TTabSheet
          Caption = 'Longitud - Peso - Capacidad'
          object Label3: TLabel
            Left = 24
            Top = 4
            Caption = 'metro:'
          end
          object Edit1: TEdit
            Left = 24
            Top = 20
            Width = 121
            Height = 23
            Color = 16117735
            TabOrder = 0
            Text = '1'
            OnChange = Edit1Change
            OnKeyDown = Edit1KeyDown
            OnKeyPress = Edit1KeyPress
          end
          object StringGrid1: TStringGrid
            Left = 24
            Top = 48
            Width = 217
            Height = 193
            ColCount = 3
            DefaultColWidth = 70
            DefaultRowHeight = 20
            FixedColor = clInfoBk
            FixedCols = 1
            RowCount = 9
            Font.Charset = DEFAULT_CHARSET
            Font.Color = clWindowText
            Font.Height = -12
            Font.Name = 'Arial'
            Font.Style = []
            Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goDrawFocusSelected, goEditing, goTabs, goAlwaysShowEditor, goThumbTracking]
            ParentFont = False
            ScrollBars = ssNone
            TabOrder = 1
            OnKeyDown = StringGrid1KeyDown
            OnKeyPress = StringGrid1KeyPress
            OnSetEditText = StringGrid1SetEditText
          end
          object Label4: TLabel
            Left = 251
            Top = 4
            Caption = 'kilogramo:'
          end
          object Edit2: TEdit
            Left = 251
            Top = 20
            Width = 75
            Height = 23
            Color = 16117735
            TabOrder = 2
            Text = '1'
            OnChange = Edit2Change
            OnKeyDown = Edit1KeyDown
            OnKeyPress = Edit1KeyPress
          end
          object StringGrid2: TStringGrid
            Left = 251
            Top = 48
            Width = 75
            Height = 193
            ColCount = 1
            DefaultColWidth = 70
            DefaultRowHeight = 20
            FixedColor = clInfoBk
            FixedCols = 0
            RowCount = 9
            Font.Charset = DEFAULT_CHARSET
            Font.Color = clWindowText
            Font.Height = -12
            Font.Name = 'Arial'
            Font.Style = []
            Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goDrawFocusSelected, goEditing, goTabs, goAlwaysShowEditor, goThumbTracking]
            ParentFont = False
            ScrollBars = ssNone
            TabOrder = 3
            OnKeyDown = StringGrid2KeyDown
            OnKeyPress = StringGrid2KeyPress
            OnSetEditText = StringGrid2SetEditText
          end
          object Label5: TLabel
            Left = 340
            Top = 4
            Caption = 'litro:'
          end
          object Edit3: TEdit
            Left = 340
            Top = 20
            Width = 121
            Height = 23
            Color = 16117735
            TabOrder = 4
            Text = '1'
            OnChange = Edit3Change
            OnKeyDown = Edit1KeyDown
            OnKeyPress = Edit1KeyPress
          end
          object StringGrid3: TStringGrid
            Left = 340
            Top = 48
            Width = 222
            Height = 193
            ColCount = 3
            DefaultColWidth = 70
            DefaultRowHeight = 20
            FixedColor = clInfoBk
            FixedCols = 0
            RowCount = 9
            Font.Charset = DEFAULT_CHARSET
            Font.Color = clWindowText
            Font.Height = -12
            Font.Name = 'Arial'
            Font.Style = []
            Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goDrawFocusSelected, goEditing, goTabs, goAlwaysShowEditor, goThumbTracking]
            ParentFont = False
            ScrollBars = ssNone
            ColWidths = (
              70
              75
              70)
            TabOrder = 5
            OnKeyDown = StringGrid3KeyDown
            OnKeyPress = StringGrid3KeyPress
            OnSetEditText = StringGrid3SetEditText
          end
          object Label6: TLabel
            Left = 340
            Top = 246
            Caption = '(1) También llamada Arroba'
          end
        end
        object TabSheet8: TTabSheet
          Caption = 'Superficie - Volumen'
          ImageIndex = 1
          OnShow = TabSheet8Show
          object Label7: TLabel
            Left = 24
            Top = 4
            Caption = 'metro cuadrado:'
          end
          object StringGrid4: TStringGrid
            Left = 24
            Top = 48
            Width = 288
            Height = 193
            ColCount = 4
            DefaultColWidth = 70
            DefaultRowHeight = 20
            FixedColor = clInfoBk
            FixedCols = 1
            RowCount = 9
            Font.Charset = DEFAULT_CHARSET
            Font.Color = clWindowText
            Font.Height = -12
            Font.Name = 'Arial'
            Font.Style = []
            Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goDrawFocusSelected, goEditing, goTabs, goAlwaysShowEditor, goThumbTracking]
            ParentFont = False
            ScrollBars = ssNone
            TabOrder = 0
            OnKeyDown = StringGrid4KeyDown
            OnKeyPress = StringGrid4KeyPress
            OnSetEditText = StringGrid4SetEditText
          end
          object Edit4: TEdit
            Left = 24
            Top = 20
            Width = 121
            Height = 23
            TabOrder = 1
            Text = '1'
            OnChange = Edit4Change
            OnKeyDown = StringGrid4KeyDown
            OnKeyPress = StringGrid4KeyPress
          end
          object Label9: TLabel
            Left = 24
            Top = 246
            Caption = '(1) Unidad de regadío'
          end
          object Label8: TLabel
            Left = 330
            Top = 4
            Caption = 'metro cúbico:'
          end
          object StringGrid5: TStringGrid
            Left = 330
            Top = 48
            Width = 75
            Height = 193
            ColCount = 1
            DefaultColWidth = 70
            DefaultRowHeight = 20
            FixedColor = clInfoBk
            FixedCols = 0
            RowCount = 9
            Font.Charset = DEFAULT_CHARSET
            Font.Color = clWindowText
            Font.Height = -12
            Font.Name = 'Arial'
            Font.Style = []
            Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goDrawFocusSelected, goEditing, goTabs, goAlwaysShowEditor, goThumbTracking]
            ParentFont = False
            ScrollBars = ssNone
            TabOrder = 2
            OnKeyDown = StringGrid5KeyDown
            OnKeyPress = StringGrid5KeyPress
            OnSetEditText = StringGrid5SetEditText
          end
          object Edit5: TEdit
            Left = 330
            Top = 20
            Width = 75
            Height = 23
            TabOrder = 3
            Text = '1'
            OnChange = Edit5Change
            OnKeyDown = StringGrid5KeyDown
            OnKeyPress = StringGrid5KeyPress
          end
        end
      end
    end
    object TabSheet2: TTabSheet
      Caption = 'Longitud'
      ImageIndex = 1
      OnShow = TabSheet2Show
      object Label10: TLabel
        Left = 99
        Top = 36
        Caption = 'metro:'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Arial'
        Font.Style = []
        ParentFont = False
      end
      object Label11: TLabel
        Left = 219
        Top = 36
        Caption = 'centímetro:'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Arial'
        Font.Style = []
        ParentFont = False
      end
      object Label12: TLabel
        Left = 339
        Top = 36
        Caption = 'milímetro:'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Arial'
        Font.Style = []
        ParentFont = False
      end
      object StringGrid6: TStringGrid
        Left = 26
        Top = 79
        Width = 501
        Height = 193
        ColCount = 7
        DefaultColWidth = 70
        DefaultRowHeight = 20
        FixedColor = clInfoBk
        FixedCols = 1
        RowCount = 9
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Arial'
        Font.Style = []
        Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goEditing, goTabs, goAlwaysShowEditor, goThumbTracking]
        ParentFont = False
        ScrollBars = ssNone
        TabOrder = 0
        OnKeyDown = StringGrid6KeyDown
        OnKeyPress = StringGrid6KeyPress
        OnSetEditText = StringGrid6SetEditText
      end
      object Edit6: TEdit
        Left = 99
        Top = 52
        Width = 102
        Height = 23
        Color = 16117735
        TabOrder = 1
        Text = '1'
        OnChange = Edit6Change
        OnKeyDown = StringGrid6KeyDown
        OnKeyPress = StringGrid6KeyPress
      end
      object Edit7: TEdit
        Left = 219
        Top = 52
        Width = 102
        Height = 23
        Color = 16117735
        TabOrder = 2
        Text = '100'
        OnChange = Edit6Change
        OnKeyDown = StringGrid6KeyDown
        OnKeyPress = StringGrid6KeyPress
      end
      object Edit8: TEdit
        Left = 339
        Top = 52
        Width = 102
        Height = 23
        Color = 16117735
        TabOrder = 3
        Text = '1000'
        OnChange = Edit6Change
        OnKeyDown = StringGrid6KeyDown
        OnKeyPress = StringGrid6KeyPress
      end
    end
    object TabSheet3: TTabSheet
      Caption = 'Peso'
      ImageIndex = 2
      OnShow = TabSheet3Show
      object Label13: TLabel
        Left = 99
        Top = 36
        Caption = 'kilogramo:'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Arial'
        Font.Style = []
        ParentFont = False
      end
      object Label14: TLabel
        Left = 219
        Top = 36
        Caption = 'gramo:'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Arial'
        Font.Style = []
        ParentFont = False
      end
      object StringGrid7: TStringGrid
        Left = 26
        Top = 79
        Width = 643
        Height = 193
        ColCount = 9
        DefaultColWidth = 70
        DefaultRowHeight = 20
        FixedColor = clInfoBk
        FixedCols = 1
        RowCount = 9
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Arial'
        Font.Style = []
        Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goEditing, goTabs, goAlwaysShowEditor, goThumbTracking]
        ParentFont = False
        ScrollBars = ssNone
        TabOrder = 0
        OnKeyDown = StringGrid7KeyDown
        OnKeyPress = StringGrid7KeyPress
        OnSetEditText = StringGrid7SetEditText
      end
      object Edit9: TEdit
        Left = 99
        Top = 52
        Width = 102
        Height = 23
        Color = 16117735
        TabOrder = 1
        Text = '1'
        OnChange = Edit9Change
        OnKeyDown = StringGrid7KeyDown
        OnKeyPress = StringGrid7KeyPress
      end
      object Edit10: TEdit
        Left = 219
        Top = 52
        Width = 102
        Height = 23
        Color = 16117735
        TabOrder = 2
        Text = '1000'
        OnChange = Edit9Change
        OnKeyDown = StringGrid7KeyDown
        OnKeyPress = StringGrid7KeyPress
      end
    end
    object TabSheet4: TTabSheet
      Caption = 'Vinos y Licores'
      ImageIndex = 3
      OnShow = TabSheet4Show
      object Label15: TLabel
        Left = 99
        Top = 36
        Caption = 'litro:'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Arial'
        Font.Style = []
        ParentFont = False
      end
      object StringGrid8: TStringGrid
        Left = 26
        Top = 79
        Width = 501
        Height = 193
        ColCount = 7
        DefaultColWidth = 70
        DefaultRowHeight = 20
        FixedColor = clInfoBk
        FixedCols = 1
        RowCount = 9
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Arial'
        Font.Style = []
        Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goEditing, goTabs, goAlwaysShowEditor, goThumbTracking]
        ParentFont = False
        ScrollBars = ssNone
        TabOrder = 0
        OnKeyDown = StringGrid8KeyDown
        OnKeyPress = StringGrid8KeyPress
        OnSetEditText = StringGrid8SetEditText
      end
      object Edit11: TEdit
        Left = 99
        Top = 52
        Width = 102
        Height = 23
        Color = 16117735
        TabOrder = 1
        Text = '1'
        OnChange = Edit11Change
        OnKeyDown = StringGrid8KeyDown
        OnKeyPress = StringGrid8KeyPress
      end
    end
    object TabSheet5: TTabSheet
      Caption = 'Áridos'
      ImageIndex = 4
      OnShow = TabSheet5Show
      object Label16: TLabel
        Left = 99
        Top = 36
        Caption = 'litro:'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Arial'
        Font.Style = []
        ParentFont = False
      end
      object StringGrid9: TStringGrid
        Left = 26
        Top = 79
        Width = 501
        Height = 193
        ColCount = 7
        DefaultColWidth = 70
        DefaultRowHeight = 20
        FixedColor = clInfoBk
        FixedCols = 1
        RowCount = 9
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Arial'
        Font.Style = []
        Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goEditing, goTabs, goAlwaysShowEditor, goThumbTracking]
        ParentFont = False
        ScrollBars = ssNone
        TabOrder = 0
        OnKeyDown = StringGrid9KeyDown
        OnKeyPress = StringGrid9KeyPress
        OnSetEditText = StringGrid9SetEditText
      end
      object Edit12: TEdit
        Left = 99
        Top = 52
        Width = 102
        Height = 23
        Color = 16117735
        TabOrder = 1
        Text = '1'
        OnChange = Edit12Change
        OnKeyDown = StringGrid9KeyDown
        OnKeyPress = StringGrid9KeyPress
      end
    end
    object TabSheet6: TTabSheet
      Caption = 'Aceite'
      ImageIndex = 5
      OnShow = TabSheet6Show
      object Label17: TLabel
        Left = 99
        Top = 36
        Caption = 'litro:'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Arial'
        Font.Style = []
        ParentFont = False
      end
      object StringGrid10: TStringGrid
        Left = 26
        Top = 79
        Width = 359
        Height = 193
        ColCount = 5
        DefaultColWidth = 70
        DefaultRowHeight = 20
        FixedColor = clInfoBk
        FixedCols = 1
        RowCount = 9
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Arial'
        Font.Style = []
        Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goEditing, goTabs, goAlwaysShowEditor, goThumbTracking]
        ParentFont = False
        ScrollBars = ssNone
        TabOrder = 0
        OnKeyDown = StringGrid10KeyDown
        OnKeyPress = StringGrid10KeyPress
        OnSetEditText = StringGrid10SetEditText
      end
      object Edit13: TEdit
        Left = 99
        Top = 52
        Width = 102
        Height = 23
        Color = 16117735
        TabOrder = 1
        Text = '1'
        OnChange = Edit13Change
        OnKeyDown = StringGrid10KeyDown
        OnKeyPress = StringGrid10KeyPress
      end
    end
    object TabSheet7: TTabSheet
      Caption = 'Agrarias'
      ImageIndex = 6
      OnShow = TabSheet7Show
      object Label18: TLabel
        Left = 99
        Top = 36
        Caption = 'metro cuadrado:'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Arial'
        Font.Style = []
        ParentFont = False
      end
      object StringGrid11: TStringGrid
        Left = 26
        Top = 79
        Width = 572
        Height = 193
        ColCount = 8
        DefaultColWidth = 70
        DefaultRowHeight = 20
        FixedColor = clInfoBk
        FixedCols = 1
        RowCount = 9
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Arial'
        Font.Style = []
        Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goEditing, goTabs, goAlwaysShowEditor, goThumbTracking]
        ParentFont = False
        ScrollBars = ssNone
        TabOrder = 0
        OnKeyDown = StringGrid11KeyDown
        OnKeyPress = StringGrid11KeyPress
        OnSetEditText = StringGrid11SetEditText
      end
      object Edit14: TEdit
        Left = 99
        Top = 52
        Width = 102
        Height = 23
        Color = 16117735
        TabOrder = 1
        Text = '1'
        OnChange = Edit14Change
        OnKeyDown = StringGrid11KeyDown
        OnKeyPress = StringGrid11KeyPress
      end
      object SpeedButton1: TSpeedButton
        Left = 624
        Top = 78
        Width = 23
        Height = 22
        Hint = 'Aclaración'
        Flat = True
        Glyph.Archivo = 'Unidadvalencia_SpeedButton1.png'
        ParentShowHint = False
        ShowHint = True
        OnClick = SpeedButton1Click
      end
    end
  end
  object Panel2: TPanel
    Left = 0
    Top = 383
    Width = 706
    Height = 40
    Anchors = [akLeft, akTop, akRight, akBottom]
    BevelOuter = bvNone
    ParentColor = True
    TabOrder = 2
    object Label1: TLabel
      Left = 16
      Top = 4
      Width = 560
      Height = 32
      AutoSize = False
      Caption = 'Datos publicados por la Dirección General del Instituto Geográfico y Estadístico. Año 1938'
      WordWrap = True
    end
    object BitBtn1: TBitBtn
      Left = 610
      Top = 7
      Width = 80
      Height = 27
      Caption = 'Volver'
      Kind = bkOK
      TabOrder = 0
    end
  end
  object StatusBar1: TStatusBar
    Left = 0
    Top = 423
    Width = 706
    Height = 19
    Panels = <>
  end
end
