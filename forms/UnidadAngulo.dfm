object FormAngulo: TFormAngulo
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  BorderWidth = 4
  Caption = 'Ángulos planos'
  ClientHeight = 272
  ClientWidth = 493
  Color = 16117735
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Position = poMainFormCenter
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 493
    Height = 225
    Align = alTop
    BevelOuter = bvNone
    Color = clWhite
    ParentBackground = False
    TabOrder = 0
    object Label1: TLabel
      Left = 8
      Top = 19
      Width = 144
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'radián'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label2: TLabel
      Left = 8
      Top = 46
      Width = 144
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'grado sexagesimal [°]'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label3: TLabel
      Left = 8
      Top = 73
      Width = 144
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'minuto sexagesimal ['']'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label4: TLabel
      Left = 8
      Top = 100
      Width = 144
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'segundo sexagesimal ['''']'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label5: TLabel
      Left = 8
      Top = 127
      Width = 144
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'grado centesimal [g]'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label6: TLabel
      Left = 8
      Top = 154
      Width = 144
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'revolución'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label7: TLabel
      Left = 8
      Top = 181
      Width = 144
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'recto'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label8: TLabel
      Left = 380
      Top = 157
      Width = 12
      Height = 20
      Caption = '°'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clNavy
      Font.Height = -16
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      ParentFont = False
    end
    object Label9: TLabel
      Left = 420
      Top = 157
      Width = 12
      Height = 20
      Caption = ''''
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clNavy
      Font.Height = -16
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      ParentFont = False
    end
    object Label10: TLabel
      Left = 468
      Top = 157
      Width = 12
      Height = 20
      Caption = ''''''
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clNavy
      Font.Height = -16
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      ParentFont = False
    end
    object Edit1: TEdit
      Left = 160
      Top = 16
      Width = 121
      Height = 23
      Color = 16248807
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 0
      Text = '0'
      OnChange = Edit1Change
      OnEnter = Edit1Enter
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit2: TEdit
      Left = 160
      Top = 43
      Width = 121
      Height = 23
      Color = 16248807
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 1
      Text = '0'
      OnChange = Edit2Change
      OnEnter = Edit2Enter
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit3: TEdit
      Left = 160
      Top = 70
      Width = 121
      Height = 23
      Color = 16248807
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 2
      Text = '0'
      OnChange = Edit3Change
      OnEnter = Edit3Enter
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit4: TEdit
      Left = 160
      Top = 97
      Width = 121
      Height = 23
      Color = 16248807
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 3
      Text = '0'
      OnChange = Edit4Change
      OnEnter = Edit4Enter
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit5: TEdit
      Left = 160
      Top = 124
      Width = 121
      Height = 23
      Color = 16248807
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 4
      Text = '0'
      OnChange = Edit5Change
      OnEnter = Edit5Enter
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit6: TEdit
      Left = 160
      Top = 151
      Width = 121
      Height = 23
      Color = 16248807
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 5
      Text = '0'
      OnChange = Edit6Change
      OnEnter = Edit6Enter
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit7: TEdit
      Left = 160
      Top = 178
      Width = 121
      Height = 23
      Color = 16248807
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 6
      Text = '0'
      OnChange = Edit7Change
      OnEnter = Edit7Enter
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit8: TEdit
      Left = 320
      Top = 159
      Width = 57
      Height = 23
      Color = 16248807
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 7
      Text = '0'
      OnChange = Edit8Change
      OnEnter = Edit8Enter
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit8KeyPress
    end
    object Edit9: TEdit
      Left = 392
      Top = 159
      Width = 25
      Height = 23
      Color = 16248807
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 8
      Text = '0'
      OnChange = Edit9Change
      OnEnter = Edit9Enter
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit8KeyPress
    end
    object Edit10: TEdit
      Left = 432
      Top = 159
      Width = 33
      Height = 23
      Color = 16248807
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      ParentShowHint = False
      ShowHint = True
      TabOrder = 9
      Text = '0'
      OnChange = Edit10Change
      OnEnter = Edit10Enter
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Panel2: TPanel
      Left = 321
      Top = 16
      Width = 130
      Height = 130
      BevelOuter = bvNone
      Color = clWhite
      ParentBackground = False
      TabOrder = 10
      object Image1: TImage
        Left = 0
        Top = 0
        Width = 130
        Height = 130
        Align = alClient
      end
    end
  end
  object BitBtn1: TBitBtn
    Left = 410
    Top = 239
    Width = 75
    Height = 25
    Caption = 'Volver'
    Kind = bkOK
    TabOrder = 1
  end
end
