object Form_Trigonometricas: TForm_Trigonometricas
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  BorderWidth = 3
  Caption = 'Funciones Trigonométricas'
  ClientHeight = 524
  ClientWidth = 768
  Color = 16117479
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'Tahoma'
  Font.Style = []
  Position = poMainFormCenter
  ActiveControl = Edit1
  OnMouseWheel = FormMouseWheel
  OnShow = FormShow
  object Label1: TLabel
    Left = 16
    Top = 32
    Caption = 'Medida sexagesimal: (ø)'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentFont = False
  end
  object Edit1: TEdit
    Left = 16
    Top = 48
    Width = 25
    Height = 23
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentFont = False
    TabOrder = 0
    Text = '0'
    OnChange = Edit1Change
    OnKeyDown = Edit1KeyDown
    OnKeyPress = Edit1KeyPress
  end
  object Label2: TLabel
    Left = 44
    Top = 48
    Caption = '°'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentFont = False
  end
  object Edit2: TEdit
    Left = 56
    Top = 48
    Width = 25
    Height = 23
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentFont = False
    TabOrder = 1
    Text = '0'
    OnChange = Edit1Change
    OnKeyDown = Edit1KeyDown
    OnKeyPress = Edit1KeyPress
  end
  object Label3: TLabel
    Left = 84
    Top = 48
    Caption = ''''
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentFont = False
  end
  object Edit3: TEdit
    Left = 96
    Top = 48
    Width = 36
    Height = 23
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentFont = False
    TabOrder = 2
    Text = '0'
    OnChange = Edit1Change
    OnKeyDown = Edit1KeyDown
    OnKeyPress = Edit1KeyPress
  end
  object Label4: TLabel
    Left = 134
    Top = 48
    Caption = ''''''
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentFont = False
  end
  object Label7: TLabel
    Left = 157
    Top = 32
    Caption = 'Animar'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentFont = False
  end
  object BitBtn1: TBitBtn
    Left = 161
    Top = 48
    Width = 27
    Height = 25
    Glyph.Archivo = 'U_trigonometricas_BitBtn1.png'
    TabOrder = 3
    OnMouseDown = BitBtn1MouseDown
    OnMouseUp = BitBtn1MouseUp
  end
  object Label5: TLabel
    Left = 16
    Top = 80
    Caption = 'Medida radial: (ø)'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentFont = False
  end
  object Edit4: TEdit
    Left = 16
    Top = 96
    Width = 121
    Height = 23
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentFont = False
    TabOrder = 4
    Text = '0'
    OnChange = Edit4Change
    OnKeyDown = Edit1KeyDown
    OnKeyPress = Edit1KeyPress
  end
  object Label6: TLabel
    Left = 16
    Top = 139
    Caption = 'Zoom:'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentFont = False
  end
  object TrackBar1: TTrackBar
    Left = 8
    Top = 152
    Width = 177
    Height = 33
    Max = 100
    Position = 50
    TabOrder = 5
    OnChange = TrackBar1Change
  end
  object Panel2: TPanel
    Left = 8
    Top = 216
    Width = 193
    Height = 258
    BevelOuter = bvNone
    Color = clWhite
    ParentBackground = False
    TabOrder = 6
    object CheckBox1: TCheckBox
      Left = 8
      Top = 8
      Width = 100
      Height = 17
      Caption = 'sen(ø) = '
      Checked = True
      State = cbChecked
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 0
      OnClick = CheckBox1Click
    end
    object Edit5: TEdit
      Left = 108
      Top = 5
      Width = 78
      Height = 23
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 1
      OnChange = Edit4Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Panel3: TPanel
      Left = 24
      Top = 26
      Width = 47
      Height = 2
      BevelOuter = bvNone
      Color = clRed
      ParentBackground = False
      TabOrder = 20
    end
    object CheckBox2: TCheckBox
      Left = 8
      Top = 33
      Width = 100
      Height = 17
      Caption = 'cos(ø) = '
      Checked = True
      State = cbChecked
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 2
      OnClick = CheckBox1Click
    end
    object Edit6: TEdit
      Left = 108
      Top = 30
      Width = 78
      Height = 23
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 3
      OnChange = Edit4Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Panel4: TPanel
      Left = 24
      Top = 51
      Width = 47
      Height = 2
      BevelOuter = bvNone
      Color = clGreen
      ParentBackground = False
      TabOrder = 21
    end
    object CheckBox3: TCheckBox
      Left = 8
      Top = 58
      Width = 100
      Height = 17
      Caption = 'tg(ø) = '
      Checked = True
      State = cbChecked
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 4
      OnClick = CheckBox1Click
    end
    object Edit7: TEdit
      Left = 108
      Top = 55
      Width = 78
      Height = 23
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 5
      OnChange = Edit4Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Panel5: TPanel
      Left = 24
      Top = 76
      Width = 47
      Height = 2
      BevelOuter = bvNone
      Color = clGreen
      ParentBackground = False
      TabOrder = 22
    end
    object CheckBox4: TCheckBox
      Left = 8
      Top = 82
      Width = 100
      Height = 17
      Caption = 'cotg(ø) = '
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 6
      OnClick = CheckBox1Click
    end
    object Edit8: TEdit
      Left = 108
      Top = 79
      Width = 78
      Height = 23
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 7
      OnChange = Edit4Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Panel6: TPanel
      Left = 24
      Top = 100
      Width = 47
      Height = 2
      BevelOuter = bvNone
      Color = clGreen
      ParentBackground = False
      TabOrder = 23
    end
    object CheckBox5: TCheckBox
      Left = 8
      Top = 107
      Width = 100
      Height = 17
      Caption = 'sec(ø) = '
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 8
      OnClick = CheckBox1Click
    end
    object Edit9: TEdit
      Left = 108
      Top = 104
      Width = 78
      Height = 23
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 9
      OnChange = Edit4Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Panel7: TPanel
      Left = 24
      Top = 125
      Width = 47
      Height = 2
      BevelOuter = bvNone
      Color = clMaroon
      ParentBackground = False
      TabOrder = 24
    end
    object CheckBox6: TCheckBox
      Left = 8
      Top = 132
      Width = 100
      Height = 17
      Caption = 'cosec(ø) = '
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 10
      OnClick = CheckBox1Click
    end
    object Edit10: TEdit
      Left = 108
      Top = 129
      Width = 78
      Height = 23
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 11
      OnChange = Edit4Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Panel8: TPanel
      Left = 24
      Top = 150
      Width = 47
      Height = 2
      BevelOuter = bvNone
      Color = clAqua
      ParentBackground = False
      TabOrder = 25
    end
    object CheckBox7: TCheckBox
      Left = 8
      Top = 157
      Width = 100
      Height = 17
      Caption = 'sen verso(ø) = '
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 12
      OnClick = CheckBox1Click
    end
    object Edit11: TEdit
      Left = 108
      Top = 154
      Width = 78
      Height = 23
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 13
      OnChange = Edit4Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Panel9: TPanel
      Left = 24
      Top = 175
      Width = 47
      Height = 2
      BevelOuter = bvNone
      Color = clFuchsia
      ParentBackground = False
      TabOrder = 26
    end
    object CheckBox8: TCheckBox
      Left = 8
      Top = 181
      Width = 100
      Height = 17
      Caption = 'cos verso(ø) = '
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 14
      OnClick = CheckBox1Click
    end
    object Edit12: TEdit
      Left = 108
      Top = 178
      Width = 78
      Height = 23
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 15
      OnChange = Edit4Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Panel10: TPanel
      Left = 24
      Top = 199
      Width = 47
      Height = 2
      BevelOuter = bvNone
      Color = clLime
      ParentBackground = False
      TabOrder = 27
    end
    object CheckBox9: TCheckBox
      Left = 8
      Top = 206
      Width = 100
      Height = 17
      Caption = 'sec ext(ø) = '
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 16
      OnClick = CheckBox1Click
    end
    object Edit13: TEdit
      Left = 108
      Top = 203
      Width = 78
      Height = 23
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 17
      OnChange = Edit4Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Panel11: TPanel
      Left = 24
      Top = 224
      Width = 47
      Height = 2
      BevelOuter = bvNone
      Color = clYellow
      ParentBackground = False
      TabOrder = 28
    end
    object CheckBox10: TCheckBox
      Left = 8
      Top = 231
      Width = 100
      Height = 17
      Caption = 'cosec ext(ø) = '
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 18
      OnClick = CheckBox1Click
    end
    object Edit14: TEdit
      Left = 108
      Top = 228
      Width = 78
      Height = 23
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      TabOrder = 19
      OnChange = Edit4Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Panel12: TPanel
      Left = 24
      Top = 249
      Width = 47
      Height = 2
      BevelOuter = bvNone
      Color = clAqua
      ParentBackground = False
      TabOrder = 29
    end
  end
  object Panel1: TPanel
    Left = 208
    Top = 0
    Width = 560
    Height = 525
    Anchors = [akLeft, akTop, akRight, akBottom]
    BevelOuter = bvLowered
    Color = clWhite
    ParentBackground = False
    TabOrder = 7
    object Image1: TImage
      Left = 1
      Top = 1
      Width = 558
      Height = 523
      Cursor = crHandPoint
      Center = True
      OnMouseDown = Image1MouseDown
      OnMouseMove = Image1MouseMove
    end
  end
  object Button1: TButton
    Left = 106
    Top = 490
    Width = 94
    Height = 27
    Caption = 'Guardar imagen'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentFont = False
    TabOrder = 8
    OnClick = Button1Click
  end
  object SavePictureDialog1: TSavePictureDialog
    Options = [ofOverwritePrompt, ofHideReadOnly, ofPathMustExist, ofEnableSizing]
    Left = 40
    Top = 440
  end
end
