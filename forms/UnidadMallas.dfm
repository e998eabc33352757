object FormMallas: TFormMallas
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  BorderWidth = 3
  Caption = 'Mallas'
  ClientHeight = 358
  ClientWidth = 581
  Color = 16117735
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = 'Segoe UI'
  Font.Style = []
  Position = poMainFormCenter
  OnShow = FormShow
  object Panel1: TPanel
    Left = 3
    Top = 3
    Width = 575
    Height = 314
    BevelOuter = bvNone
    Color = clWhite
    ParentBackground = False
    TabOrder = 0
    object Panel2: TPanel
      Left = 16
      Top = 10
      Width = 543
      Height = 30
      Caption = 'MALLA TEÓRICA.'
      Font.Color = clWindowText
      Font.Height = -16
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
      TabOrder = 6
    end
    object Panel3: TPanel
      Left = 16
      Top = 44
      Width = 543
      Height = 22
      BevelOuter = bvNone
      Caption = 'Peso por metro cuadrado y sección de acero por metro lineal de las diferentes mallas teóricas'
      TabOrder = 7
    end
    object Bevel1: TBevel
      Left = 16
      Top = 76
      Width = 176
      Height = 186
    end
    object Label1: TLabel
      Left = 28
      Top = 84
      Width = 49
      Height = 15
      Caption = 'Lado A:'
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label2: TLabel
      Left = 28
      Top = 106
      Width = 42
      Height = 15
      Caption = 'd (cm)'
    end
    object ListBox1: TListBox
      Left = 28
      Top = 124
      Width = 60
      Height = 79
      ItemHeight = 15
      Items.Strings = (
        '10'
        '15'
        '20'
        '25'
        '30')
      TabOrder = 0
      OnClick = ListBox1Click
    end
    object Label3: TLabel
      Left = 28
      Top = 210
      Width = 105
      Height = 15
      Caption = 'Sección (cm²/m)'
    end
    object Edit1: TEdit
      Left = 28
      Top = 228
      Width = 100
      Height = 23
      Color = clInfoBk
      ReadOnly = True
      TabOrder = 1
    end
    object Bevel3: TBevel
      Left = 200
      Top = 76
      Width = 176
      Height = 186
    end
    object Label8: TLabel
      Left = 212
      Top = 84
      Width = 70
      Height = 15
      Caption = 'Diámetros:'
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label7: TLabel
      Left = 212
      Top = 106
      Width = 49
      Height = 15
      Caption = 'φ1 = φ2'
    end
    object Label9: TLabel
      Left = 280
      Top = 106
      Width = 28
      Height = 15
      Caption = '(mm)'
    end
    object ListBox3: TListBox
      Left = 212
      Top = 124
      Width = 60
      Height = 109
      ItemHeight = 15
      Items.Strings = (
        '4'
        '5'
        '6'
        '8'
        '10'
        '12'
        '16')
      TabOrder = 2
      OnClick = ListBox1Click
    end
    object Bevel2: TBevel
      Left = 384
      Top = 76
      Width = 175
      Height = 186
    end
    object Label4: TLabel
      Left = 396
      Top = 84
      Width = 49
      Height = 15
      Caption = 'Lado B:'
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label5: TLabel
      Left = 396
      Top = 106
      Width = 42
      Height = 15
      Caption = 'd (cm)'
    end
    object ListBox2: TListBox
      Left = 396
      Top = 124
      Width = 60
      Height = 79
      ItemHeight = 15
      Items.Strings = (
        '10'
        '15'
        '20'
        '25'
        '30')
      TabOrder = 3
      OnClick = ListBox1Click
    end
    object Label6: TLabel
      Left = 396
      Top = 210
      Width = 105
      Height = 15
      Caption = 'Sección (cm²/m)'
    end
    object Edit2: TEdit
      Left = 396
      Top = 228
      Width = 100
      Height = 23
      Color = clInfoBk
      ReadOnly = True
      TabOrder = 4
    end
    object Bevel4: TBevel
      Left = 16
      Top = 270
      Width = 543
      Height = 36
    end
    object Label10: TLabel
      Left = 150
      Top = 280
      Width = 126
      Height = 15
      Caption = 'Peso ( kg/m² )  = '
    end
    object Edit3: TEdit
      Left = 290
      Top = 276
      Width = 100
      Height = 23
      Color = clInfoBk
      ReadOnly = True
      TabOrder = 5
    end
  end
  object BitBtn1: TBitBtn
    Left = 490
    Top = 325
    Width = 75
    Height = 28
    Caption = 'Volver'
    Glyph.Archivo = 'UnidadLongitud_BitBtn1.png'
    Kind = bkOK
    TabOrder = 1
  end
end
