object Form_BMI: TForm_BMI
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu, biMinimize]
  BorderStyle = bsSingle
  BorderWidth = 3
  Caption = 'Índice de Masa Corporal (IMC)'
  ClientHeight = 336
  ClientWidth = 500
  Color = 16117735
  Font.Color = clBlack
  Font.Height = -12
  Font.Name = 'Segoe UI'
  Font.Style = []
  Position = poMainFormCenter
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 500
    Height = 80
    Align = alTop
    BevelOuter = bvNone
    Caption = ''
    Color = clCream
    ParentBackground = False
    TabOrder = 1
    object Label1: TLabel
      Left = 5
      Top = 4
      Width = 490
      Height = 49
      AutoSize = False
      Caption = 'Label1'
      WordWrap = True
    end
    object Label9: TLabel
      Left = 5
      Top = 58
      Width = 286
      Height = 15
      Caption = 'Para una mejor interpretación consulte el sitio de la'
    end
    object Label2: TLabel
      Left = 264
      Top = 58
      Width = 196
      Height = 15
      Cursor = crHandPoint
      Hint = 'BMI classification'
      Caption = 'Organización Mundial de la Salud'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold, fsUnderline]
      ParentFont = False
      ParentShowHint = False
      ShowHint = True
      OnClick = Label2Click
    end
  end
  object Panel2: TPanel
    Left = 0
    Top = 80
    Width = 500
    Height = 212
    Align = alTop
    BevelOuter = bvNone
    Caption = ''
    Color = clWhite
    ParentBackground = False
    TabOrder = 0
    object Label3: TLabel
      Left = 90
      Top = 23
      Width = 28
      Height = 15
      Caption = 'Peso'
    end
    object Label4: TLabel
      Left = 256
      Top = 23
      Width = 62
      Height = 15
      Caption = 'kilogramos'
    end
    object Label5: TLabel
      Left = 90
      Top = 59
      Width = 36
      Height = 15
      Caption = 'Altura'
    end
    object Label6: TLabel
      Left = 256
      Top = 59
      Width = 67
      Height = 15
      Caption = 'centímetros'
    end
    object Label7: TLabel
      Left = 90
      Top = 143
      Width = 21
      Height = 15
      Caption = 'IMC'
    end
    object Label8: TLabel
      Left = 256
      Top = 143
      Width = 42
      Height = 15
      Caption = 'kg / m²'
    end
    object Label10: TLabel
      Left = 90
      Top = 180
      Width = 60
      Height = 15
      Caption = 'Resultado: '
    end
    object Edit1: TEdit
      Left = 150
      Top = 20
      Width = 96
      Height = 23
      Alignment = taCenter
      Color = 16117735
      TabOrder = 0
      OnKeyPress = Edit1KeyPress
    end
    object Edit2: TEdit
      Left = 150
      Top = 56
      Width = 96
      Height = 23
      Alignment = taCenter
      Color = 16117735
      TabOrder = 1
      OnKeyPress = Edit1KeyPress
    end
    object Button1: TButton
      Left = 150
      Top = 96
      Width = 96
      Height = 28
      Caption = 'Calcular'
      Default = True
      TabOrder = 2
      OnClick = Button1Click
    end
    object Edit3: TEdit
      Left = 150
      Top = 140
      Width = 96
      Height = 23
      Alignment = taCenter
      Color = 16117735
      ReadOnly = True
      TabOrder = 3
    end
  end
  object BitBtn1: TBitBtn
    Left = 412
    Top = 302
    Width = 80
    Height = 27
    Caption = 'Volver'
    Kind = bkOK
    Cancel = True
    ModalResult = 1
    TabOrder = 2
  end
end
