object FZapatos: TFZapatos
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  Caption = 'Medida de zapatos'
  ClientHeight = 263
  ClientWidth = 670
  Color = 16117735
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = 'Segoe UI'
  Font.Style = []
  Icon.Archivo = 'UnidadPresentacion_Icono.ico'
  Position = poOwnerFormCenter
  object Bevel1: TBevel
    Left = 8
    Top = 8
    Width = 654
    Height = 197
    Shape = bsFrame
  end
  object Panel1: TPanel
    Left = 10
    Top = 10
    Width = 177
    Height = 25
    Alignment = taLeftJustify
    BevelOuter = bvLowered
    BorderWidth = 2
    Caption = 'Sistema Métrico Europeo'
    Color = clWhite
    Font.Color = clNavy
    Font.Height = -15
    Font.Name = 'Segoe UI Semibold'
    Font.Style = [fsBold]
    ParentBackground = False
    ParentFont = False
  end
  object Panel2: TPanel
    Left = 189
    Top = 10
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = '36'
    Color = clWhite
    Font.Color = clNavy
    Font.Height = -15
    Font.Name = 'Segoe UI Semibold'
    Font.Style = [fsBold]
    ParentBackground = False
    ParentFont = False
  end
  object Panel3: TPanel
    Left = 248
    Top = 10
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = '37'
    Color = clWhite
    Font.Color = clNavy
    Font.Height = -15
    Font.Name = 'Segoe UI Semibold'
    Font.Style = [fsBold]
    ParentBackground = False
    ParentFont = False
  end
  object Panel4: TPanel
    Left = 307
    Top = 10
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = '38'
    Color = clWhite
    Font.Color = clNavy
    Font.Height = -15
    Font.Name = 'Segoe UI Semibold'
    Font.Style = [fsBold]
    ParentBackground = False
    ParentFont = False
  end
  object Panel5: TPanel
    Left = 366
    Top = 10
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = '39'
    Color = clWhite
    Font.Color = clNavy
    Font.Height = -15
    Font.Name = 'Segoe UI Semibold'
    Font.Style = [fsBold]
    ParentBackground = False
    ParentFont = False
  end
  object Panel6: TPanel
    Left = 425
    Top = 10
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = '40'
    Color = clWhite
    Font.Color = clNavy
    Font.Height = -15
    Font.Name = 'Segoe UI Semibold'
    Font.Style = [fsBold]
    ParentBackground = False
    ParentFont = False
  end
  object Panel7: TPanel
    Left = 484
    Top = 10
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = '41'
    Color = clWhite
    Font.Color = clNavy
    Font.Height = -15
    Font.Name = 'Segoe UI Semibold'
    Font.Style = [fsBold]
    ParentBackground = False
    ParentFont = False
  end
  object Panel8: TPanel
    Left = 543
    Top = 10
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = '42'
    Color = clWhite
    Font.Color = clNavy
    Font.Height = -15
    Font.Name = 'Segoe UI Semibold'
    Font.Style = [fsBold]
    ParentBackground = False
    ParentFont = False
  end
  object Panel9: TPanel
    Left = 602
    Top = 10
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = '43'
    Color = clWhite
    Font.Color = clNavy
    Font.Height = -15
    Font.Name = 'Segoe UI Semibold'
    Font.Style = [fsBold]
    ParentBackground = False
    ParentFont = False
  end
  object Panel10: TPanel
    Left = 10
    Top = 37
    Width = 177
    Height = 25
    Alignment = taLeftJustify
    BevelOuter = bvLowered
    BorderWidth = 2
    Caption = 'De Mujeres'
    Color = clWhite
    Font.Color = clWindowText
    Font.Height = -13
    Font.Name = 'Segoe UI Semibold'
    Font.Style = [fsBold]
    ParentBackground = False
    ParentFont = False
  end
  object Panel11: TPanel
    Left = 189
    Top = 37
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = '5 1/2'
    Color = clWhite
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentBackground = False
    ParentFont = False
  end
  object Panel12: TPanel
    Left = 248
    Top = 37
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = '6 - 6 1/2'
    Color = clWhite
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentBackground = False
    ParentFont = False
  end
  object Panel13: TPanel
    Left = 307
    Top = 37
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = '7 - 7 1/2'
    Color = clWhite
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentBackground = False
    ParentFont = False
  end
  object Panel14: TPanel
    Left = 366
    Top = 37
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = '8 - 8 1/2'
    Color = clWhite
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentBackground = False
    ParentFont = False
  end
  object Panel15: TPanel
    Left = 425
    Top = 37
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = '9'
    Color = clWhite
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentBackground = False
    ParentFont = False
  end
  object Panel16: TPanel
    Left = 484
    Top = 37
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = '9 1/2'
    Color = clWhite
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentBackground = False
    ParentFont = False
  end
  object Panel17: TPanel
    Left = 543
    Top = 37
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = '10 - 10 1/2'
    Color = clWhite
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentBackground = False
    ParentFont = False
  end
  object Panel18: TPanel
    Left = 602
    Top = 37
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = '11'
    Color = clWhite
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentBackground = False
    ParentFont = False
  end
  object Panel19: TPanel
    Left = 10
    Top = 64
    Width = 177
    Height = 25
    Alignment = taLeftJustify
    BevelOuter = bvLowered
    BorderWidth = 2
    Caption = 'De Hombres'
    Color = clWhite
    Font.Color = clWindowText
    Font.Height = -13
    Font.Name = 'Segoe UI Semibold'
    Font.Style = [fsBold]
    ParentBackground = False
    ParentFont = False
  end
  object Panel20: TPanel
    Left = 189
    Top = 64
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = ''
    Color = clWhite
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentBackground = False
    ParentFont = False
  end
  object Panel21: TPanel
    Left = 248
    Top = 64
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = ''
    Color = clWhite
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentBackground = False
    ParentFont = False
  end
  object Panel22: TPanel
    Left = 307
    Top = 64
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = ''
    Color = clWhite
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentBackground = False
    ParentFont = False
  end
  object Panel23: TPanel
    Left = 366
    Top = 64
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = '6 - 6 1/2'
    Color = clWhite
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentBackground = False
    ParentFont = False
  end
  object Panel24: TPanel
    Left = 425
    Top = 64
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = '7'
    Color = clWhite
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentBackground = False
    ParentFont = False
  end
  object Panel25: TPanel
    Left = 484
    Top = 64
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = '7 1/2 - 8'
    Color = clWhite
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentBackground = False
    ParentFont = False
  end
  object Panel26: TPanel
    Left = 543
    Top = 64
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = '8 1/2'
    Color = clWhite
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentBackground = False
    ParentFont = False
  end
  object Panel27: TPanel
    Left = 602
    Top = 64
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = '9'
    Color = clWhite
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentBackground = False
    ParentFont = False
  end
  object Panel28: TPanel
    Left = 10
    Top = 91
    Width = 177
    Height = 25
    Alignment = taLeftJustify
    BevelOuter = bvLowered
    BorderWidth = 2
    Caption = 'Aprox. en centímetros'
    Color = clWhite
    Font.Color = clWindowText
    Font.Height = -13
    Font.Name = 'Segoe UI Semibold'
    Font.Style = [fsBold]
    ParentBackground = False
    ParentFont = False
  end
  object Panel29: TPanel
    Left = 189
    Top = 91
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = '22 1/2'
    Color = clWhite
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentBackground = False
    ParentFont = False
  end
  object Panel30: TPanel
    Left = 248
    Top = 91
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = '22 3/4'
    Color = clWhite
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentBackground = False
    ParentFont = False
  end
  object Panel31: TPanel
    Left = 307
    Top = 91
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = '23 3/4'
    Color = clWhite
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentBackground = False
    ParentFont = False
  end
  object Panel32: TPanel
    Left = 366
    Top = 91
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = '24 1/2'
    Color = clWhite
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentBackground = False
    ParentFont = False
  end
  object Panel33: TPanel
    Left = 425
    Top = 91
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = '25 1/4'
    Color = clWhite
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentBackground = False
    ParentFont = False
  end
  object Panel34: TPanel
    Left = 484
    Top = 91
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = '25 3/4'
    Color = clWhite
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentBackground = False
    ParentFont = False
  end
  object Panel35: TPanel
    Left = 543
    Top = 91
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = '26 1/4'
    Color = clWhite
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentBackground = False
    ParentFont = False
  end
  object Panel36: TPanel
    Left = 602
    Top = 91
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = '27'
    Color = clWhite
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentBackground = False
    ParentFont = False
  end
  object Panel37: TPanel
    Left = 10
    Top = 122
    Width = 177
    Height = 25
    Alignment = taLeftJustify
    BevelOuter = bvLowered
    BorderWidth = 2
    Caption = 'Sistema Métrico Europeo'
    Color = clWhite
    Font.Color = clNavy
    Font.Height = -15
    Font.Name = 'Segoe UI Semibold'
    Font.Style = [fsBold]
    ParentBackground = False
    ParentFont = False
  end
  object Panel38: TPanel
    Left = 189
    Top = 122
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = '44'
    Color = clWhite
    Font.Color = clNavy
    Font.Height = -15
    Font.Name = 'Segoe UI Semibold'
    Font.Style = [fsBold]
    ParentBackground = False
    ParentFont = False
  end
  object Panel39: TPanel
    Left = 248
    Top = 122
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = '45'
    Color = clWhite
    Font.Color = clNavy
    Font.Height = -15
    Font.Name = 'Segoe UI Semibold'
    Font.Style = [fsBold]
    ParentBackground = False
    ParentFont = False
  end
  object Panel40: TPanel
    Left = 307
    Top = 122
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = '46'
    Color = clWhite
    Font.Color = clNavy
    Font.Height = -15
    Font.Name = 'Segoe UI Semibold'
    Font.Style = [fsBold]
    ParentBackground = False
    ParentFont = False
  end
  object Panel41: TPanel
    Left = 366
    Top = 122
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = '47'
    Color = clWhite
    Font.Color = clNavy
    Font.Height = -15
    Font.Name = 'Segoe UI Semibold'
    Font.Style = [fsBold]
    ParentBackground = False
    ParentFont = False
  end
  object Panel42: TPanel
    Left = 425
    Top = 122
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = '48'
    Color = clWhite
    Font.Color = clNavy
    Font.Height = -15
    Font.Name = 'Segoe UI Semibold'
    Font.Style = [fsBold]
    ParentBackground = False
    ParentFont = False
  end
  object Panel43: TPanel
    Left = 484
    Top = 122
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = '49'
    Color = clWhite
    Font.Color = clNavy
    Font.Height = -15
    Font.Name = 'Segoe UI Semibold'
    Font.Style = [fsBold]
    ParentBackground = False
    ParentFont = False
  end
  object Panel44: TPanel
    Left = 543
    Top = 122
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = '50'
    Color = clWhite
    Font.Color = clNavy
    Font.Height = -15
    Font.Name = 'Segoe UI Semibold'
    Font.Style = [fsBold]
    ParentBackground = False
    ParentFont = False
  end
  object Panel45: TPanel
    Left = 602
    Top = 122
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = ''
    Color = clWhite
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentBackground = False
    ParentFont = False
  end
  object Panel46: TPanel
    Left = 10
    Top = 149
    Width = 177
    Height = 25
    Alignment = taLeftJustify
    BevelOuter = bvLowered
    BorderWidth = 2
    Caption = 'De Hombres'
    Color = clWhite
    Font.Color = clWindowText
    Font.Height = -13
    Font.Name = 'Segoe UI Semibold'
    Font.Style = [fsBold]
    ParentBackground = False
    ParentFont = False
  end
  object Panel47: TPanel
    Left = 189
    Top = 149
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = '9 1/2 - 10'
    Color = clWhite
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentBackground = False
    ParentFont = False
  end
  object Panel48: TPanel
    Left = 248
    Top = 149
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = '10 1/2 - 11'
    Color = clWhite
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentBackground = False
    ParentFont = False
  end
  object Panel49: TPanel
    Left = 307
    Top = 149
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = '11 1/2 - 12'
    Color = clWhite
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentBackground = False
    ParentFont = False
  end
  object Panel50: TPanel
    Left = 366
    Top = 149
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = '12 1/2'
    Color = clWhite
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentBackground = False
    ParentFont = False
  end
  object Panel51: TPanel
    Left = 425
    Top = 149
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = '13 - 13 1/2'
    Color = clWhite
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentBackground = False
    ParentFont = False
  end
  object Panel52: TPanel
    Left = 484
    Top = 149
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = '14 - 14 1/2'
    Color = clWhite
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentBackground = False
    ParentFont = False
  end
  object Panel53: TPanel
    Left = 543
    Top = 149
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = '15'
    Color = clWhite
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentBackground = False
    ParentFont = False
  end
  object Panel54: TPanel
    Left = 602
    Top = 149
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = ''
    Color = clWhite
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentBackground = False
    ParentFont = False
  end
  object Panel55: TPanel
    Left = 10
    Top = 176
    Width = 177
    Height = 25
    Alignment = taLeftJustify
    BevelOuter = bvLowered
    BorderWidth = 2
    Caption = 'Aprox. en centímetros'
    Color = clWhite
    Font.Color = clWindowText
    Font.Height = -13
    Font.Name = 'Segoe UI Semibold'
    Font.Style = [fsBold]
    ParentBackground = False
    ParentFont = False
  end
  object Panel56: TPanel
    Left = 189
    Top = 176
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = '27 1/2'
    Color = clWhite
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentBackground = False
    ParentFont = False
  end
  object Panel57: TPanel
    Left = 248
    Top = 176
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = '28'
    Color = clWhite
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentBackground = False
    ParentFont = False
  end
  object Panel58: TPanel
    Left = 307
    Top = 176
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = '28 3/4'
    Color = clWhite
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentBackground = False
    ParentFont = False
  end
  object Panel59: TPanel
    Left = 366
    Top = 176
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = '30'
    Color = clWhite
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentBackground = False
    ParentFont = False
  end
  object Panel60: TPanel
    Left = 425
    Top = 176
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = '30 1/2'
    Color = clWhite
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentBackground = False
    ParentFont = False
  end
  object Panel61: TPanel
    Left = 484
    Top = 176
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = '31 1/2'
    Color = clWhite
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentBackground = False
    ParentFont = False
  end
  object Panel62: TPanel
    Left = 543
    Top = 176
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = '32'
    Color = clWhite
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentBackground = False
    ParentFont = False
  end
  object Panel63: TPanel
    Left = 602
    Top = 176
    Width = 57
    Height = 25
    BevelOuter = bvLowered
    Caption = ''
    Color = clWhite
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentBackground = False
    ParentFont = False
  end
  object BitBtn1: TBitBtn
    Left = 584
    Top = 222
    Width = 75
    Height = 25
    Caption = 'Volver'
    Kind = bkOK
    TabOrder = 0
  end
end
