object Form_resistencias: TForm_resistencias
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  Caption = 'Tolvan - código de colores de resistencias'
  ClientHeight = 333
  ClientWidth = 578
  Color = clWhite
  Font.Color = clBlack
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Position = poDesktopCenter
  object Image1: TImage
    Left = 16
    Top = 93
    Width = 550
    Height = 148
    Picture.Archivo = 'ColorOhm_Image1.png'
    Stretch = True
  end
  object GroupBox1: TGroupBox
    Left = 16
    Top = 8
    Width = 121
    Height = 73
    Caption = 'Bandas'
    TabOrder = 1
    object RadioButton1: TRadioButton
      Left = 16
      Top = 20
      Width = 90
      Height = 17
      Caption = '5 bandas'
      Checked = True
      TabOrder = 0
      TabStop = True
      OnClick = RadioButton1Click
    end
    object RadioButton2: TRadioButton
      Left = 16
      Top = 44
      Width = 90
      Height = 17
      Caption = '4 bandas'
      TabOrder = 1
      OnClick = RadioButton2Click
    end
  end
  object Edit1: TEdit
    Left = 184
    Top = 30
    Width = 121
    Height = 21
    BiDiMode = bdRightToLeft
    CharCase = ecUpperCase
    MaxLength = 13
    ParentBiDiMode = False
    TabOrder = 0
    Text = '0'
    OnChange = Edit1Change
    OnKeyPress = Edit1KeyPress
  end
  object Edit2: TEdit
    Left = 392
    Top = 27
    Width = 150
    Height = 26
    BiDiMode = bdRightToLeft
    BorderStyle = bsNone
    Color = clWhite
    Font.Color = clBlack
    Font.Height = -16
    Font.Name = 'Arial'
    Font.Style = [fsBold, fsItalic]
    ParentBiDiMode = False
    ParentFont = False
    ReadOnly = True
    TabOrder = 2
    Text = '0R'
  end
  object Label5: TLabel
    Left = 311
    Top = 34
    Width = 20
    Height = 13
    Caption = 'ohm'
    Transparent = True
  end
  object Label8: TLabel
    Left = 130
    Top = 104
    Width = 41
    Height = 13
    Caption = 'centena'
    Transparent = True
  end
  object Label1: TLabel
    Left = 196
    Top = 104
    Width = 41
    Height = 13
    Caption = 'decena'
    Transparent = True
  end
  object Label2: TLabel
    Left = 262
    Top = 104
    Width = 41
    Height = 13
    Caption = 'unidad'
    Transparent = True
  end
  object Label3: TLabel
    Left = 328
    Top = 104
    Width = 48
    Height = 13
    Caption = 'multiplic.'
    Transparent = True
  end
  object Label4: TLabel
    Left = 430
    Top = 104
    Width = 48
    Height = 13
    Caption = 'tolerancia'
    Transparent = True
  end
  object Panel5: TPanel
    Left = 130
    Top = 124
    Width = 41
    Height = 85
    Caption = ''
    Color = clAqua
    ParentBackground = False
    TabOrder = 3
    object ComboBox5: TComboBox
      Left = 0
      Top = 32
      Width = 41
      Height = 20
      Style = csOwnerDrawFixed
      DropDownCount = 10
      ItemHeight = 14
      TabOrder = 0
      OnChange = ComboBox2Change
      OnDrawItem = ComboBox2DrawItem
      Items.Strings = (
        '0'
        '1'
        '2'
        '3'
        '4'
        '5'
        '6'
        '7'
        '8'
        '9')
    end
  end
  object Panel1: TPanel
    Left = 196
    Top = 124
    Width = 41
    Height = 85
    Caption = ''
    Color = clAqua
    ParentBackground = False
    TabOrder = 4
    object ComboBox2: TComboBox
      Left = 0
      Top = 32
      Width = 41
      Height = 20
      Style = csOwnerDrawFixed
      DropDownCount = 10
      ItemHeight = 14
      TabOrder = 0
      OnChange = ComboBox2Change
      OnDrawItem = ComboBox2DrawItem
      Items.Strings = (
        '0'
        '1'
        '2'
        '3'
        '4'
        '5'
        '6'
        '7'
        '8'
        '9')
    end
  end
  object Panel2: TPanel
    Left = 262
    Top = 124
    Width = 41
    Height = 85
    Caption = ''
    Color = clAqua
    ParentBackground = False
    TabOrder = 5
  end
  object Panel3: TPanel
    Left = 328
    Top = 124
    Width = 41
    Height = 85
    Caption = ''
    Color = clAqua
    ParentBackground = False
    TabOrder = 7
  end
  object Panel4: TPanel
    Left = 430
    Top = 124
    Width = 41
    Height = 85
    Caption = ''
    Color = clWhite
    ParentBackground = False
    TabOrder = 9
  end
  object ComboBox3: TComboBox
    Left = 262
    Top = 156
    Width = 41
    Height = 20
    Style = csOwnerDrawFixed
    DropDownCount = 10
    ItemHeight = 14
    TabOrder = 6
    OnChange = ComboBox2Change
    OnDrawItem = ComboBox2DrawItem
    Items.Strings = (
      '0'
      '1'
      '2'
      '3'
      '4'
      '5'
      '6'
      '7'
      '8'
      '9')
  end
  object ComboBox4: TComboBox
    Left = 328
    Top = 156
    Width = 41
    Height = 20
    Style = csOwnerDrawFixed
    DropDownCount = 12
    ItemHeight = 14
    TabOrder = 8
    OnChange = ComboBox2Change
    OnDrawItem = ComboBox2DrawItem
    Items.Strings = (
      '-2'
      '-1'
      '0'
      '1'
      '2'
      '3'
      '4'
      '5'
      '6'
      '7'
      '8'
      '9')
  end
  object ComboBox1: TComboBox
    Left = 430
    Top = 156
    Width = 41
    Height = 20
    Style = csOwnerDrawFixed
    DropDownCount = 10
    ItemHeight = 14
    TabOrder = 10
    OnChange = ComboBox1Change
    OnDrawItem = ComboBox1DrawItem
    Items.Strings = (
      '20'
      '20'
      '10'
      '5'
      '2'
      '1'
      '0.5'
      '0.25'
      '0.1'
      '0.05')
  end
  object Label7: TLabel
    Left = 420
    Top = 159
    Width = 8
    Height = 13
    Caption = '±'
    Transparent = True
  end
  object Label6: TLabel
    Left = 475
    Top = 159
    Width = 8
    Height = 13
    Caption = '%'
    Transparent = True
  end
  object BitBtn1: TBitBtn
    Left = 486
    Top = 296
    Width = 80
    Height = 27
    Caption = 'Volver'
    Kind = bkOK
    Cancel = True
    ModalResult = 1
    TabOrder = 11
  end
end
