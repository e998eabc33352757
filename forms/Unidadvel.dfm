object FormVel: TFormVel
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  BorderWidth = 3
  Caption = 'Unidades de Velocidad'
  ClientHeight = 273
  ClientWidth = 549
  Color = 16117735
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = 'Segoe UI'
  Font.Style = []
  Position = poMainFormCenter
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 543
    Height = 225
    Align = alTop
    BevelOuter = bvNone
    Color = clWhite
    ParentBackground = False
    TabOrder = 1
    object Label1: TLabel
      Left = 10
      Top = 26
      Width = 125
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'km/hora'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label4: TLabel
      Left = 10
      Top = 64
      Width = 125
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'km/seg'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label5: TLabel
      Left = 10
      Top = 102
      Width = 125
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'm/seg'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label6: TLabel
      Left = 10
      Top = 140
      Width = 125
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'mach'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label3: TLabel
      Left = 10
      Top = 178
      Width = 125
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'velocidad de la luz'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label2: TLabel
      Left = 286
      Top = 26
      Width = 110
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'milla/hora'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label9: TLabel
      Left = 286
      Top = 64
      Width = 110
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'milla/seg'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label7: TLabel
      Left = 286
      Top = 102
      Width = 110
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'pie/seg'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label8: TLabel
      Left = 286
      Top = 140
      Width = 110
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'nudo'
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Edit1: TEdit
      Left = 143
      Top = 22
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
      Left = 143
      Top = 60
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
      Left = 143
      Top = 98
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
      Left = 143
      Top = 136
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
      Left = 143
      Top = 174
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
      Left = 404
      Top = 22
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
      Left = 404
      Top = 98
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
      Left = 404
      Top = 136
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
      Left = 404
      Top = 60
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 8
      Text = '0'
      OnChange = Edit9Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
  end
  object BitBtn1: TBitBtn
    Left = 443
    Top = 232
    Width = 92
    Height = 27
    Caption = 'Volver'
    Kind = bkOK
    TabOrder = 0
  end
end
