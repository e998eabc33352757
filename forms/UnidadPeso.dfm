object FormPeso: TFormPeso
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  BorderWidth = 3
  Caption = 'Unidades de Fuerza (peso)'
  ClientHeight = 406
  ClientWidth = 612
  Color = 16117735
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = 'Segoe UI'
  Font.Style = []
  Position = poMainFormCenter
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 606
    Height = 353
    Align = alTop
    BevelOuter = bvNone
    Color = clWhite
    ParentBackground = False
    TabOrder = 1
    object Bevel1: TBevel
      Left = 8
      Top = 12
      Width = 272
      Height = 110
      Shape = bsFrame
    end
    object Bevel2: TBevel
      Left = 8
      Top = 148
      Width = 272
      Height = 140
      Shape = bsFrame
    end
    object Bevel3: TBevel
      Left = 290
      Top = 12
      Width = 310
      Height = 330
      Shape = bsFrame
    end
    object Label3: TLabel
      Left = 12
      Top = 28
      Width = 120
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'decanewton [daN]'
      Font.Color = clBlue
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label17: TLabel
      Left = 12
      Top = 59
      Width = 120
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'Newton [N]'
      Font.Color = clBlue
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label18: TLabel
      Left = 12
      Top = 90
      Width = 120
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'dina [dyn]'
      Font.Color = clBlue
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label6: TLabel
      Left = 12
      Top = 164
      Width = 120
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'tonelada [t]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label7: TLabel
      Left = 12
      Top = 195
      Width = 120
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'kilogramo [kg]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label8: TLabel
      Left = 12
      Top = 226
      Width = 120
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'gramo [g]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label1: TLabel
      Left = 12
      Top = 257
      Width = 120
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'miligramo [mg]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label9: TLabel
      Left = 288
      Top = 28
      Width = 170
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'grano [gr]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label10: TLabel
      Left = 288
      Top = 59
      Width = 170
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'onza [oz]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label12: TLabel
      Left = 288
      Top = 90
      Width = 170
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'libra av.[lb]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label4: TLabel
      Left = 288
      Top = 121
      Width = 170
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'stone [st]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label14: TLabel
      Left = 288
      Top = 152
      Width = 170
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'arroba'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label15: TLabel
      Left = 288
      Top = 183
      Width = 170
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'quintal'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label11: TLabel
      Left = 288
      Top = 214
      Width = 170
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'onza troy'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label13: TLabel
      Left = 288
      Top = 245
      Width = 170
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'libra troy'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label16: TLabel
      Left = 288
      Top = 276
      Width = 170
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'tonelada corta [short ton]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label2: TLabel
      Left = 288
      Top = 307
      Width = 170
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'tonelada larga [long ton]'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Edit1: TEdit
      Left = 140
      Top = 160
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 0
      Text = '0'
      OnChange = Edit1Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
      OnMouseEnter = Edit12Enter
    end
    object Edit2: TEdit
      Left = 140
      Top = 191
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 1
      Text = '0'
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
      OnMouseEnter = Edit12Enter
    end
    object Edit3: TEdit
      Left = 140
      Top = 222
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 2
      Text = '0'
      OnChange = Edit3Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
      OnMouseEnter = Edit12Enter
    end
    object Edit4: TEdit
      Left = 466
      Top = 24
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 3
      Text = '0'
      OnChange = Edit4Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
      OnMouseEnter = Edit12Enter
    end
    object Edit5: TEdit
      Left = 466
      Top = 55
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 4
      Text = '0'
      OnChange = Edit5Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
      OnMouseEnter = Edit12Enter
    end
    object Edit6: TEdit
      Left = 466
      Top = 210
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 5
      Text = '0'
      OnChange = Edit6Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
      OnMouseEnter = Edit12Enter
    end
    object Edit7: TEdit
      Left = 466
      Top = 241
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 6
      Text = '0'
      OnChange = Edit7Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
      OnMouseEnter = Edit12Enter
    end
    object Edit8: TEdit
      Left = 466
      Top = 86
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 7
      Text = '0'
      OnChange = Edit8Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
      OnMouseEnter = Edit12Enter
    end
    object Edit9: TEdit
      Left = 466
      Top = 148
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 8
      Text = '0'
      OnChange = Edit9Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
      OnMouseEnter = Edit12Enter
    end
    object Edit10: TEdit
      Left = 466
      Top = 179
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 9
      Text = '0'
      OnChange = Edit10Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
      OnMouseEnter = Edit12Enter
    end
    object Edit11: TEdit
      Left = 466
      Top = 272
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 10
      Text = '0'
      OnChange = Edit11Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
      OnMouseEnter = Edit12Enter
    end
    object Edit12: TEdit
      Left = 466
      Top = 303
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 11
      Text = '0'
      OnChange = Edit12Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
      OnMouseEnter = Edit12Enter
      OnEnter = Edit12Enter
    end
    object Edit17: TEdit
      Left = 140
      Top = 55
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 12
      Text = '0'
      OnChange = Edit17Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
      OnMouseEnter = Edit12Enter
    end
    object Edit18: TEdit
      Left = 140
      Top = 86
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 13
      Text = '0'
      OnChange = Edit18Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
      OnMouseEnter = Edit12Enter
    end
    object Edit13: TEdit
      Left = 140
      Top = 253
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 14
      Text = '0'
      OnChange = Edit13Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
      OnMouseEnter = Edit12Enter
    end
    object Edit14: TEdit
      Left = 140
      Top = 24
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 15
      Text = '0'
      OnChange = Edit14Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
      OnMouseEnter = Edit12Enter
    end
    object Edit15: TEdit
      Left = 466
      Top = 117
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 16
      Text = '0'
      OnChange = Edit15Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
      OnMouseEnter = Edit12Enter
    end
  end
  object BitBtn1: TBitBtn
    Left = 506
    Top = 363
    Width = 92
    Height = 27
    Caption = 'Volver'
    ModalResult = 1
    Cancel = True
    TabOrder = 0
  end
end
