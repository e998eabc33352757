object Form_filtrado: TForm_filtrado
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  BorderWidth = 3
  Caption = ' Velocidad de Filtrado (Filtration Speed)'
  ClientHeight = 202
  ClientWidth = 614
  Color = 16117735
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = 'Segoe UI'
  Font.Style = []
  Position = poMainFormCenter
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 608
    Height = 153
    Align = alTop
    BevelOuter = bvNone
    Color = clWhite
    ParentBackground = False
    TabOrder = 1
    object Label1: TLabel
      Left = 3
      Top = 24
      Width = 135
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'lmh (litro/(metro² hora))'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label2: TLabel
      Left = 3
      Top = 64
      Width = 135
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'lmd (litro/(metro² día))'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label3: TLabel
      Left = 3
      Top = 104
      Width = 135
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'lma (litro/(metro² año))'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label4: TLabel
      Left = 292
      Top = 24
      Width = 185
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'gfh (gallon/(square foot hour))'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label5: TLabel
      Left = 292
      Top = 64
      Width = 185
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'gfd (gallon/(square foot day))'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label6: TLabel
      Left = 292
      Top = 104
      Width = 185
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'gfy (gallon/(square foot year))'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Edit1: TEdit
      Left = 146
      Top = 20
      Width = 123
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      ParentFont = False
      TabOrder = 0
      OnChange = Edit1Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit2: TEdit
      Left = 146
      Top = 60
      Width = 123
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      ParentFont = False
      TabOrder = 1
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit3: TEdit
      Left = 146
      Top = 100
      Width = 123
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      ParentFont = False
      TabOrder = 2
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit4: TEdit
      Left = 485
      Top = 20
      Width = 121
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      ParentFont = False
      TabOrder = 3
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit5: TEdit
      Left = 485
      Top = 60
      Width = 121
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      ParentFont = False
      TabOrder = 4
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit6: TEdit
      Left = 485
      Top = 100
      Width = 121
      Height = 23
      Color = 16117735
      Font.Height = -12
      Font.Name = 'Segoe UI'
      ParentFont = False
      TabOrder = 5
      OnChange = Edit2Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
  end
  object BitBtn1: TBitBtn
    Left = 508
    Top = 161
    Width = 92
    Height = 27
    Caption = 'Volver'
    Kind = bkOK
    Cancel = True
    Glyph.Archivo = 'Unidad_filtrado_BitBtn1.png'
    TabOrder = 0
  end
end
