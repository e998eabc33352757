object FormAbout: TFormAbout
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  Caption = 'Acerca de Tolvan - conversor de unidades'
  ClientHeight = 289
  ClientWidth = 418
  Color = 4194368
  Font.Color = clBlack
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Position = poMainFormCenter
  object Bevel1: TBevel
    Left = 15
    Top = 8
    Width = 386
    Height = 110
    Shape = bsFrame
    Style = bsRaised
  end
  object Image1: TImage
    Left = 31
    Top = 21
    Width = 79
    Height = 80
    Center = True
    Picture.Archivo = 'UnidadAbout_Image1.ico'
    Stretch = True
    Transparent = True
  end
  object Label7: TLabel
    Left = 116
    Top = 21
    Width = 188
    Height = 15
    Caption = 'Tolvan - conversor de unidades'
    Font.Color = clWhite
    Font.Height = -12
    Font.Name = 'Segoe UI Semibold'
    Font.Style = [fsBold]
    ParentFont = False
  end
  object Label8: TLabel
    Left = 116
    Top = 42
    Width = 69
    Height = 15
    Caption = 'Versión 5.0'
    Font.Color = clWhite
    Font.Height = -12
    Font.Name = 'Segoe UI Semibold'
    Font.Style = [fsBold]
    ParentFont = False
  end
  object Label1: TLabel
    Left = 116
    Top = 67
    Width = 168
    Height = 15
    Caption = '© 2006-2024 Ramiro Tolosa Vidal'
    Font.Color = clWhite
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentFont = False
  end
  object Label5: TLabel
    Left = 188
    Top = 88
    Width = 151
    Height = 13
    Cursor = crHandPoint
    Caption = 'ramiro@tolvan.example.com'
    Font.Color = clWhite
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = []
    ParentFont = False
    OnClick = Label5Click
  end
  object Label9: TLabel
    Left = 32
    Top = 127
    Width = 317
    Height = 13
    Caption = 'Medidas antiguas de Andalucía recopiladas por Rafael Almonacid'
    Font.Color = clWhite
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = []
    ParentFont = False
  end
  object Label10: TLabel
    Left = 254
    Top = 148
    Width = 93
    Height = 13
    Caption = 'Jaén, abril de 1998'
    Font.Color = clWhite
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = []
    ParentFont = False
  end
  object Label4: TLabel
    Left = 60
    Top = 170
    Width = 309
    Height = 13
    Caption = 'Diseño de imagen (instrumento de medición) - Marisol Etxeberri'
    Font.Color = clWhite
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = []
    ParentFont = False
  end
  object Label11: TLabel
    Left = 273
    Top = 185
    Width = 132
    Height = 13
    Cursor = crHandPoint
    Caption = 'm.etxeberri@example.com'
    Font.Color = clWhite
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = []
    ParentFont = False
    OnClick = Label11Click
  end
  object Bevel2: TBevel
    Left = 21
    Top = 205
    Width = 369
    Height = 2
    Shape = bsTopLine
  end
  object Label2: TLabel
    Left = 53
    Top = 213
    Width = 297
    Height = 13
    Caption = 'Versión de cortesía, personalizada para... (su empresa aquí)'
    Font.Color = clWhite
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = []
    ParentFont = False
  end
  object Bevel3: TBevel
    Left = 21
    Top = 236
    Width = 369
    Height = 2
    Shape = bsTopLine
  end
  object Button1: TButton
    Left = 339
    Top = 259
    Width = 63
    Height = 22
    Caption = 'OK'
    ModalResult = 1
    TabOrder = 0
  end
end
