object FormBase: TFormBase
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  Caption = '  Tolvan - Base de numeración'
  ClientHeight = 250
  ClientWidth = 432
  Color = 16117735
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = 'Segoe UI'
  Font.Style = []
  Position = poMainFormCenter
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 432
    Height = 209
    Align = alTop
    BevelOuter = bvNone
    Color = clWhite
    ParentBackground = False
    TabOrder = 0
    object Label1: TLabel
      Left = 16
      Top = 16
      Width = 398
      Height = 15
      Caption = 'Elija la base de numeración y escriba el número que desea convertir:'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      ParentFont = False
    end
    object Label3: TLabel
      Left = 314
      Top = 60
      Width = 29
      Height = 15
      Caption = 'Base:'
    end
    object Label2: TLabel
      Left = 16
      Top = 108
      Width = 62
      Height = 15
      Caption = 'Equivale a:'
    end
    object Label4: TLabel
      Left = 314
      Top = 152
      Width = 29
      Height = 15
      Caption = 'Base:'
    end
    object Edit1: TEdit
      Left = 16
      Top = 56
      Width = 288
      Height = 23
      CharCase = ecUpperCase
      MaxLength = 18
      TabOrder = 0
      Text = '0'
      OnChange = Edit1Change
    end
    object ComboBox1: TComboBox
      Left = 352
      Top = 56
      Width = 57
      Height = 23
      MaxLength = 2
      TabOrder = 1
      Text = '10'
      OnChange = ComboBox1Change
      Items.Strings = (
      '2'
      '3'
      '4'
      '5'
      '6'
      '7'
      '8'
      '9'
      '10'
      '11'
      '12'
      '13'
      '14'
      '15'
      '16'
      '17'
      '18'
      '19'
      '20'
      '21'
      '22'
      '23'
      '24'
      '25'
      '26'
      '27'
      '28'
      '29'
      '30'
      '31'
      '32'
      '33'
      '34'
      '35'
      '36')
    end
    object Edit2: TEdit
      Left = 16
      Top = 148
      Width = 288
      Height = 23
      CharCase = ecUpperCase
      MaxLength = 18
      TabOrder = 2
      Text = '0'
      OnChange = Edit2Change
    end
    object ComboBox2: TComboBox
      Left = 352
      Top = 148
      Width = 57
      Height = 23
      MaxLength = 2
      TabOrder = 3
      Text = '10'
      OnChange = ComboBox2Change
      Items.Strings = (
      '2'
      '3'
      '4'
      '5'
      '6'
      '7'
      '8'
      '9'
      '10'
      '11'
      '12'
      '13'
      '14'
      '15'
      '16'
      '17'
      '18'
      '19'
      '20'
      '21'
      '22'
      '23'
      '24'
      '25'
      '26'
      '27'
      '28'
      '29'
      '30'
      '31'
      '32'
      '33'
      '34'
      '35'
      '36')
    end
  end
  object BitBtn1: TBitBtn
    Left = 344
    Top = 217
    Width = 75
    Height = 25
    Caption = 'Volver'
    Glyph.Archivo = 'UnidadLongitud_BitBtn1.png'
    Kind = bkOK
    TabOrder = 1
  end
end
