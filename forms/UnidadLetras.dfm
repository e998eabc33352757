object FormLetras: TFormLetras
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  Caption = ' Tolvan - números y letras'
  ClientHeight = 294
  ClientWidth = 333
  Color = 16117735
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = 'Segoe UI'
  Font.Style = []
  KeyPreview = True
  Position = poMainFormCenter
  OnKeyDown = FormKeyDown
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 333
    Height = 241
    Align = alTop
    BevelOuter = bvNone
    Color = clWhite
    ParentBackground = False
    TabOrder = 0
    object Label1: TLabel
      Left = 16
      Top = 12
      Width = 52
      Height = 15
      Caption = 'Números:'
    end
    object Label2: TLabel
      Left = 16
      Top = 64
      Width = 36
      Height = 15
      Caption = 'Letras:'
    end
    object SpeedButton1: TSpeedButton
      Left = 290
      Top = 82
      Width = 25
      Height = 25
      Flat = True
      Glyph.Archivo = 'UnidadLetras_SpeedButton1.png'
      Hint = 'Copiar al portapapeles'
      ParentShowHint = False
      ShowHint = True
      OnClick = SpeedButton1Click
    end
    object Label3: TLabel
      Left = 16
      Top = 212
      Width = 88
      Height = 15
      Cursor = crHandPoint
      Caption = 'Otros idiomas...'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      ParentFont = False
      Hint = 'www.tolvan.example.com/num/Zandor_e.htm'
      ParentShowHint = False
      ShowHint = True
      OnClick = Label3Click
    end
    object Edit1: TEdit
      Left = 16
      Top = 30
      Width = 265
      Height = 23
      MaxLength = 18
      TabOrder = 0
      OnChange = Edit1Change
      OnKeyPress = Edit1KeyPress
    end
    object Memo1: TMemo
      Left = 16
      Top = 82
      Width = 265
      Height = 120
      Lines.Strings = (
        '')
      ReadOnly = True
      TabOrder = 1
    end
  end
  object BitBtn1: TBitBtn
    Left = 246
    Top = 259
    Width = 75
    Height = 25
    Caption = 'Volver'
    Glyph.Archivo = 'UnidadLongitud_BitBtn1.png'
    Kind = bkOK
    TabOrder = 1
  end
end
