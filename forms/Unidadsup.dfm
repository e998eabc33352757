object FormSup: TFormSup
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  BorderWidth = 3
  Caption = 'Unidades de superficie'
  ClientHeight = 314
  ClientWidth = 660
  Color = 16117735
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = 'Segoe UI'
  Font.Style = []
  Icon.Archivo = 'Unidadsup_Icono.png'
  Position = poOwnerFormCenter
  OnShortCut = FormShortCut
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 660
    Height = 273
    Align = alTop
    BevelOuter = bvNone
    Color = clWhite
    ParentBackground = False
    TabOrder = 0
    object Label1: TLabel
      Left = 20
      Top = 27
      Width = 150
      Height = 15
      Alignment = taRightJustify
      Caption = 'kilómetro cuadrado [km²]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label2: TLabel
      Left = 20
      Top = 59
      Width = 150
      Height = 15
      Alignment = taRightJustify
      Caption = 'hectárea [ha]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label5: TLabel
      Left = 20
      Top = 155
      Width = 150
      Height = 15
      Alignment = taRightJustify
      Caption = 'metro cuadrado [m²]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label8: TLabel
      Left = 20
      Top = 187
      Width = 150
      Height = 15
      Alignment = taRightJustify
      Caption = 'centímetro cuadrado [cm²]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label11: TLabel
      Left = 354
      Top = 27
      Width = 150
      Height = 15
      Alignment = taRightJustify
      Caption = 'pulgada cuadrada [sq.in]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label12: TLabel
      Left = 354
      Top = 59
      Width = 150
      Height = 15
      Alignment = taRightJustify
      Caption = 'pie cuadrado [sq.ft]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label13: TLabel
      Left = 354
      Top = 91
      Width = 150
      Height = 15
      Alignment = taRightJustify
      Caption = 'yarda cuadrada [sq.yd]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label14: TLabel
      Left = 354
      Top = 123
      Width = 150
      Height = 15
      Alignment = taRightJustify
      Caption = 'acre [A]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label15: TLabel
      Left = 354
      Top = 155
      Width = 150
      Height = 15
      Alignment = taRightJustify
      Caption = 'milla cuadrada [sq.Mi]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label18: TLabel
      Left = 20
      Top = 91
      Width = 150
      Height = 15
      Alignment = taRightJustify
      Caption = 'área [a]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label3: TLabel
      Left = 20
      Top = 123
      Width = 150
      Height = 15
      Alignment = taRightJustify
      Caption = 'centiárea [ca]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label4: TLabel
      Left = 405
      Top = 187
      Width = 99
      Height = 15
      Caption = 'dunam y stremma'
      Font.Color = clTeal
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label6: TLabel
      Left = 20
      Top = 219
      Width = 150
      Height = 15
      Alignment = taRightJustify
      Caption = 'marjal'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Edit1: TEdit
      Left = 184
      Top = 24
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 0
      Text = '0'
      OnChange = Edit1Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit2: TEdit
      Left = 184
      Top = 56
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 1
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit3: TEdit
      Left = 184
      Top = 152
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 2
      Text = '0'
      OnChange = Edit3Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit4: TEdit
      Left = 184
      Top = 184
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 3
      Text = '0'
      OnChange = Edit4Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit5: TEdit
      Left = 520
      Top = 24
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 4
      Text = '0'
      OnChange = Edit5Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit6: TEdit
      Left = 520
      Top = 56
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 5
      Text = '0'
      OnChange = Edit6Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit7: TEdit
      Left = 520
      Top = 88
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 6
      Text = '0'
      OnChange = Edit7Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit8: TEdit
      Left = 520
      Top = 120
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 7
      Text = '0'
      OnChange = Edit8Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit9: TEdit
      Left = 520
      Top = 152
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 8
      Text = '0'
      OnChange = Edit9Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit10: TEdit
      Left = 184
      Top = 120
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 9
      Text = '0'
      OnChange = Edit10Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit12: TEdit
      Left = 184
      Top = 88
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 10
      Text = '0'
      OnChange = Edit12Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit11: TEdit
      Left = 520
      Top = 184
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 11
      Text = '0'
      OnChange = Edit11Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit13: TEdit
      Left = 184
      Top = 216
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 12
      Text = '0'
      OnChange = Edit13Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
  end
  object BitBtn1: TBitBtn
    Left = 566
    Top = 284
    Width = 75
    Height = 25
    Caption = 'Volver'
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    Kind = bkOK
    ParentFont = False
    TabOrder = 1
  end
end
