object FIlum: TFIlum
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  Caption = ' Tolvan - Iluminación'
  ClientHeight = 272
  ClientWidth = 500
  Color = 16117735
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = 'Segoe UI'
  Font.Style = []
  Position = poMainFormCenter
  object BitBtn1: TBitBtn
    Left = 400
    Top = 234
    Width = 90
    Height = 27
    Caption = 'Volver'
    Kind = bkOK
    TabOrder = 0
    Cancel = True
  end
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 500
    Height = 224
    BevelOuter = bvNone
    Color = clWhite
    ParentBackground = False
    TabOrder = 1
    Align = alTop
    object Label1: TLabel
      Left = 6
      Top = 18
      Width = 100
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'lumen/m²'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label2: TLabel
      Left = 6
      Top = 52
      Width = 100
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'bujía-m'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label3: TLabel
      Left = 6
      Top = 86
      Width = 100
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'lux'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label4: TLabel
      Left = 6
      Top = 120
      Width = 100
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'lumen/cm²'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label5: TLabel
      Left = 6
      Top = 154
      Width = 100
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'bujía-cm'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label9: TLabel
      Left = 6
      Top = 188
      Width = 100
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'fotio'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label6: TLabel
      Left = 256
      Top = 18
      Width = 100
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'lumen/pie²'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label7: TLabel
      Left = 256
      Top = 52
      Width = 100
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'bujía-pie'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label8: TLabel
      Left = 256
      Top = 86
      Width = 100
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'flama'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label10: TLabel
      Left = 256
      Top = 120
      Width = 100
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'nox'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Edit1: TEdit
      Left = 114
      Top = 14
      Width = 130
      Height = 23
      TabOrder = 0
      Text = '0'
      OnChange = Edit1Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit2: TEdit
      Left = 114
      Top = 48
      Width = 130
      Height = 23
      TabOrder = 1
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit3: TEdit
      Left = 114
      Top = 82
      Width = 130
      Height = 23
      TabOrder = 2
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit4: TEdit
      Left = 114
      Top = 116
      Width = 130
      Height = 23
      TabOrder = 3
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit5: TEdit
      Left = 114
      Top = 150
      Width = 130
      Height = 23
      TabOrder = 4
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit6: TEdit
      Left = 364
      Top = 14
      Width = 130
      Height = 23
      TabOrder = 5
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit7: TEdit
      Left = 364
      Top = 48
      Width = 130
      Height = 23
      TabOrder = 6
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit8: TEdit
      Left = 364
      Top = 82
      Width = 130
      Height = 23
      TabOrder = 7
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit9: TEdit
      Left = 114
      Top = 184
      Width = 130
      Height = 23
      TabOrder = 8
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit10: TEdit
      Left = 364
      Top = 116
      Width = 130
      Height = 23
      TabOrder = 9
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
  end
end
