object Form3: TForm3
  Left = 290
  Top = 160
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  BorderWidth = 3
  Caption = 'Unidades de longitud'
  ClientHeight = 463
  ClientWidth = 584
  Color = 16117735
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Icon.Archivo = 'UnidadLongitud_Icono.png'
  KeyPreview = True
  Position = poOwnerFormCenter
  PixelsPerInch = 96
  TextHeight = 13
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 584
    Height = 409
    Align = alTop
    BevelOuter = bvNone
    Color = clWhite
    ParentBackground = False
    TabOrder = 1
    object Label1: TLabel
      Left = 0
      Top = 56
      Width = 106
      Height = 17
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'kilómetro [km]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label2: TLabel
      Left = 0
      Top = 152
      Width = 106
      Height = 17
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'metro [m]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label3: TLabel
      Left = 0
      Top = 216
      Width = 106
      Height = 17
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'centímetro [cm]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label4: TLabel
      Left = 262
      Top = 56
      Width = 156
      Height = 17
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'pulgada [inch ("), in]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label5: TLabel
      Left = 262
      Top = 88
      Width = 156
      Height = 17
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'pie [foot (''), ft]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label6: TLabel
      Left = 262
      Top = 120
      Width = 156
      Height = 17
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'yarda [yard, yd]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label7: TLabel
      Left = 262
      Top = 152
      Width = 156
      Height = 17
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'braza [fathom]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label8: TLabel
      Left = 262
      Top = 184
      Width = 156
      Height = 17
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'cadena [chain, ch]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label9: TLabel
      Left = 262
      Top = 216
      Width = 156
      Height = 17
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'milla estatuto [Mi]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label10: TLabel
      Left = 262
      Top = 248
      Width = 156
      Height = 17
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'milla náutica [M]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label11: TLabel
      Left = 0
      Top = 248
      Width = 106
      Height = 17
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'milímetro [mm]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label12: TLabel
      Left = 0
      Top = 88
      Width = 106
      Height = 17
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'hectómetro [hm]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label13: TLabel
      Left = 0
      Top = 120
      Width = 106
      Height = 17
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'decámetro [dam]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label14: TLabel
      Left = 0
      Top = 184
      Width = 106
      Height = 17
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'decímetro [dm]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label15: TLabel
      Left = 0
      Top = 24
      Width = 106
      Height = 17
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'miriámetro [Ma]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label16: TLabel
      Left = 262
      Top = 24
      Width = 156
      Height = 17
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'milésima de pulg. [mil]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label17: TLabel
      Left = 0
      Top = 296
      Width = 154
      Height = 17
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'unidad astronómica [ua]'
      Font.Color = clTeal
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label18: TLabel
      Left = 0
      Top = 328
      Width = 154
      Height = 17
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'año luz'
      Font.Color = clTeal
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label19: TLabel
      Left = 0
      Top = 360
      Width = 154
      Height = 17
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'parsec [pc]'
      Font.Color = clTeal
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Edit1: TEdit
      Left = 128
      Top = 53
      Width = 121
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      MaxLength = 310
      ParentFont = False
      TabOrder = 0
      Text = '0'
      OnChange = Edit1Change
      OnKeyDown = Edit15KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit2: TEdit
      Left = 128
      Top = 149
      Width = 121
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      MaxLength = 310
      ParentFont = False
      TabOrder = 1
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit15KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit3: TEdit
      Left = 128
      Top = 213
      Width = 121
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      MaxLength = 310
      ParentFont = False
      TabOrder = 2
      Text = '0'
      OnChange = Edit3Change
      OnKeyDown = Edit15KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit4: TEdit
      Left = 440
      Top = 53
      Width = 121
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      MaxLength = 310
      ParentFont = False
      TabOrder = 3
      Text = '0'
      OnChange = Edit4Change
      OnKeyDown = Edit15KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit5: TEdit
      Left = 440
      Top = 85
      Width = 121
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      MaxLength = 310
      ParentFont = False
      TabOrder = 4
      Text = '0'
      OnChange = Edit5Change
      OnKeyDown = Edit15KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit6: TEdit
      Left = 440
      Top = 117
      Width = 121
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      MaxLength = 310
      ParentFont = False
      TabOrder = 5
      Text = '0'
      OnChange = Edit6Change
      OnKeyDown = Edit15KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit7: TEdit
      Left = 440
      Top = 149
      Width = 121
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      MaxLength = 310
      ParentFont = False
      TabOrder = 6
      Text = '0'
      OnChange = Edit7Change
      OnKeyDown = Edit15KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit8: TEdit
      Left = 440
      Top = 181
      Width = 121
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      MaxLength = 310
      ParentFont = False
      TabOrder = 7
      Text = '0'
      OnChange = Edit8Change
      OnKeyDown = Edit15KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit9: TEdit
      Left = 440
      Top = 213
      Width = 121
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      MaxLength = 310
      ParentFont = False
      TabOrder = 8
      Text = '0'
      OnChange = Edit9Change
      OnKeyDown = Edit15KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit10: TEdit
      Left = 440
      Top = 245
      Width = 121
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      MaxLength = 310
      ParentFont = False
      TabOrder = 9
      Text = '0'
      OnChange = Edit10Change
      OnKeyDown = Edit15KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit11: TEdit
      Left = 128
      Top = 245
      Width = 121
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      MaxLength = 310
      ParentFont = False
      TabOrder = 10
      Text = '0'
      OnChange = Edit11Change
      OnKeyDown = Edit15KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit12: TEdit
      Left = 128
      Top = 85
      Width = 121
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      MaxLength = 310
      ParentFont = False
      TabOrder = 11
      Text = '0'
      OnChange = Edit12Change
      OnKeyDown = Edit15KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit13: TEdit
      Left = 128
      Top = 117
      Width = 121
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      MaxLength = 310
      ParentFont = False
      TabOrder = 12
      Text = '0'
      OnChange = Edit13Change
      OnKeyDown = Edit15KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit14: TEdit
      Left = 128
      Top = 181
      Width = 121
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      MaxLength = 310
      ParentFont = False
      TabOrder = 13
      Text = '0'
      OnChange = Edit14Change
      OnKeyDown = Edit15KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit15: TEdit
      Left = 128
      Top = 21
      Width = 121
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      MaxLength = 310
      ParentFont = False
      TabOrder = 14
      Text = '0'
      OnChange = Edit15Change
      OnKeyDown = Edit15KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit16: TEdit
      Left = 176
      Top = 293
      Width = 121
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      MaxLength = 310
      ParentFont = False
      TabOrder = 15
      Text = '0'
      OnChange = Edit16Change
      OnKeyDown = Edit15KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit17: TEdit
      Left = 176
      Top = 325
      Width = 121
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      MaxLength = 310
      ParentFont = False
      TabOrder = 16
      Text = '0'
      OnChange = Edit17Change
      OnKeyDown = Edit15KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit18: TEdit
      Left = 440
      Top = 21
      Width = 121
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      MaxLength = 310
      ParentFont = False
      TabOrder = 17
      Text = '0'
      OnChange = Edit18Change
      OnKeyDown = Edit15KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit19: TEdit
      Left = 176
      Top = 357
      Width = 121
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      MaxLength = 310
      ParentFont = False
      TabOrder = 18
      Text = '0'
      OnChange = Edit19Change
      OnKeyDown = Edit15KeyDown
      OnKeyPress = Edit1KeyPress
    end
  end
  object BitBtn1: TBitBtn
    Left = 500
    Top = 424
    Width = 75
    Height = 25
    Caption = 'Volver'
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Glyph.Archivo = 'UnidadLongitud_BitBtn1.png'
    Kind = bkOK
    ParentFont = False
    TabOrder = 0
  end
end
