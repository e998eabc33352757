object FormTemp: TFormTemp
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  Caption = 'Unidades de temperatura'
  ClientHeight = 242
  ClientWidth = 370
  Color = 16117735
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = 'Segoe UI'
  Font.Style = []
  Position = poMainFormCenter
  ActiveControl = Edit1
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 370
    Height = 194
    BevelOuter = bvNone
    Color = clWhite
    ParentBackground = False
    TabOrder = 0
    Align = alTop
    object Label1: TLabel
      Left = 10
      Top = 20
      Width = 170
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'Celsius o Centígrado (C)'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Edit1: TEdit
      Left = 190
      Top = 16
      Width = 150
      Height = 23
      TabOrder = 0
      Text = '0'
      OnChange = Edit1Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Label2: TLabel
      Left = 10
      Top = 54
      Width = 170
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'Fahrenheit (F)'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Edit2: TEdit
      Left = 190
      Top = 50
      Width = 150
      Height = 23
      TabOrder = 1
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Label4: TLabel
      Left = 10
      Top = 88
      Width = 170
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'Kelvin o Absoluta (K)'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Edit4: TEdit
      Left = 190
      Top = 84
      Width = 150
      Height = 23
      TabOrder = 3
      Text = '0'
      OnChange = Edit4Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Label5: TLabel
      Left = 10
      Top = 122
      Width = 170
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'Rankine [r]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Edit5: TEdit
      Left = 190
      Top = 118
      Width = 150
      Height = 23
      TabOrder = 4
      Text = '0'
      OnChange = Edit5Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Label3: TLabel
      Left = 10
      Top = 156
      Width = 170
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'Réaumur (R)'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Edit3: TEdit
      Left = 190
      Top = 152
      Width = 150
      Height = 23
      TabOrder = 2
      Text = '0'
      OnChange = Edit3Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
  end
  object BitBtn1: TBitBtn
    Left = 270
    Top = 204
    Width = 90
    Height = 27
    Caption = 'Volver'
    Kind = bkOK
    TabOrder = 1
  end
end
