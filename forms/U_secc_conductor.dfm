object FormSeeccCables: TFormSeeccCables
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  BorderWidth = 3
  Caption = 'Sección Mínima del Conductor'
  ClientHeight = 341
  ClientWidth = 445
  Color = 16117735
  Font.Color = clBlack
  Font.Height = -12
  Font.Name = 'Segoe UI'
  Font.Style = []
  Position = poMainFormCenter
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 445
    Height = 281
    Align = alTop
    BevelOuter = bvNone
    BorderWidth = 2
    Caption = ''
    Color = clWhite
    ParentBackground = False
    TabOrder = 1
    object Label11: TLabel
      Left = 2
      Top = 2
      Width = 441
      Height = 49
      Align = alTop
      Alignment = taCenter
      AutoSize = False
      Caption = 'Área...'
      Font.Color = clBlack
      Font.Height = -13
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      Transparent = True
      Layout = tlCenter
      WordWrap = True
    end
    object Label1: TLabel
      Left = 16
      Top = 75
      Width = 190
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'Nivel de Tensión:'
    end
    object Label4: TLabel
      Left = 16
      Top = 111
      Width = 190
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'Longitud:'
    end
    object Label5: TLabel
      Left = 16
      Top = 147
      Width = 190
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'Intensidad de Corriente:'
    end
    object Label6: TLabel
      Left = 16
      Top = 235
      Width = 190
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'Área del Conductor (IEC 60228):'
    end
    object Label7: TLabel
      Left = 312
      Top = 75
      Width = 66
      Height = 15
      Caption = '(en voltios)'
    end
    object Label8: TLabel
      Left = 312
      Top = 111
      Width = 68
      Height = 15
      Caption = '(en metros)'
    end
    object Label9: TLabel
      Left = 312
      Top = 147
      Width = 56
      Height = 15
      Caption = '(en amp.)'
    end
    object Label10: TLabel
      Left = 312
      Top = 235
      Width = 55
      Height = 15
      Caption = '(en mm2)'
    end
    object Edit1: TEdit
      Left = 214
      Top = 72
      Width = 87
      Height = 23
      TabOrder = 0
      OnKeyPress = Edit1KeyPress
    end
    object Edit2: TEdit
      Left = 214
      Top = 108
      Width = 87
      Height = 23
      TabOrder = 1
      OnKeyPress = Edit1KeyPress
    end
    object Edit3: TEdit
      Left = 214
      Top = 144
      Width = 87
      Height = 23
      TabOrder = 2
      OnKeyPress = Edit1KeyPress
    end
    object Edit4: TEdit
      Left = 214
      Top = 232
      Width = 87
      Height = 23
      TabOrder = 3
    end
    object Button1: TButton
      Left = 214
      Top = 184
      Width = 87
      Height = 30
      Caption = '⚡ Calcular'
      Font.Color = clNavy
      Font.Height = -13
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
      TabOrder = 4
      OnClick = SpeedButton1Click
    end
  end
  object BitBtn1: TBitBtn
    Left = 354
    Top = 301
    Width = 80
    Height = 27
    Caption = 'Volver'
    Kind = bkOK
    TabOrder = 0
  end
end
