object FormRomanos: TFormRomanos
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  Caption = ' Tolvan - números romanos'
  ClientHeight = 232
  ClientWidth = 500
  Color = 16117735
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = 'Segoe UI'
  Font.Style = []
  Position = poMainFormCenter
  OnClose = FormClose
  object BitBtn1: TBitBtn
    Left = 412
    Top = 199
    Width = 75
    Height = 25
    Cancel = True
    Caption = 'Volver'
    Glyph.Archivo = 'UnidadLongitud_BitBtn1.png'
    Kind = bkOK
    TabOrder = 0
  end
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 500
    Height = 190
    Align = alTop
    BevelOuter = bvNone
    Color = clWhite
    ParentBackground = False
    TabOrder = 1
    object Label4: TLabel
      Left = 16
      Top = 14
      Width = 360
      Height = 15
      Caption = 'Convierte números arábigos (o indios) en romanos, y viceversa.'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      ParentFont = False
    end
    object Label1: TLabel
      Left = 16
      Top = 44
      Width = 52
      Height = 15
      Caption = 'Arábigos:'
    end
    object Label2: TLabel
      Left = 16
      Top = 106
      Width = 55
      Height = 15
      Caption = 'Romanos:'
    end
    object Label3: TLabel
      Left = 16
      Top = 164
      Width = 67
      Height = 15
      Cursor = crHelp
      Caption = 'Convención'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsItalic, fsUnderline]
      ParentFont = False
      ParentShowHint = False
      ShowHint = True
      OnClick = Label3Click
    end
    object Edit1: TEdit
      Left = 16
      Top = 62
      Width = 200
      Height = 27
      Font.Height = -15
      Font.Name = 'Tahoma'
      MaxLength = 18
      ParentFont = False
      TabOrder = 0
      OnChange = Edit1Change
    end
    object Edit2: TEdit
      Left = 16
      Top = 124
      Width = 468
      Height = 27
      CharCase = ecUpperCase
      Font.Height = -15
      Font.Name = 'Tahoma'
      ParentFont = False
      TabOrder = 1
      OnChange = Edit2Change
    end
  end
end
