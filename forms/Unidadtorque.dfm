object FormTorque: TFormTorque
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  BorderWidth = 3
  Caption = 'Momento de una fuerza - Torque'
  ClientHeight = 287
  ClientWidth = 328
  Color = 16117735
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = 'Segoe UI'
  Font.Style = []
  Position = poMainFormCenter
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 322
    Height = 241
    Align = alTop
    BevelOuter = bvNone
    Color = clWhite
    ParentBackground = False
    TabOrder = 1
    object Label1: TLabel
      Left = 5
      Top = 24
      Width = 160
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'Newton metro [N.m]'
      Font.Color = clHotLight
      Font.Height = -12
      Font.Name = 'Segoe UI Semibold'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label2: TLabel
      Left = 5
      Top = 61
      Width = 160
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'dina centímetro [dyn.cm]'
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
    end
    object Label3: TLabel
      Left = 5
      Top = 98
      Width = 160
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'libra pie [ ft·lbf]'
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
    end
    object Label4: TLabel
      Left = 5
      Top = 135
      Width = 160
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'poundal pie [ft-pdl]'
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
    end
    object Label5: TLabel
      Left = 5
      Top = 172
      Width = 160
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'libra pulgada [lbf.in]'
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
    end
    object Label6: TLabel
      Left = 5
      Top = 209
      Width = 160
      Height = 15
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'kilogramo metro [kgf.m]'
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
    end
    object Edit1: TEdit
      Left = 173
      Top = 20
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 0
      Text = '0'
      OnChange = Edit1Change
      OnKeyPress = Edit1KeyPress
    end
    object Edit2: TEdit
      Left = 173
      Top = 57
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 1
      Text = '0'
      OnChange = Edit2Change
      OnKeyPress = Edit1KeyPress
    end
    object Edit3: TEdit
      Left = 173
      Top = 94
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 2
      Text = '0'
      OnChange = Edit3Change
      OnKeyPress = Edit1KeyPress
    end
    object Edit4: TEdit
      Left = 173
      Top = 131
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 3
      Text = '0'
      OnChange = Edit4Change
      OnKeyPress = Edit1KeyPress
    end
    object Edit5: TEdit
      Left = 173
      Top = 168
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 4
      Text = '0'
      OnChange = Edit5Change
      OnKeyPress = Edit1KeyPress
    end
    object Edit6: TEdit
      Left = 173
      Top = 205
      Width = 121
      Height = 23
      Color = 16117735
      TabOrder = 5
      Text = '0'
      OnChange = Edit6Change
      OnKeyPress = Edit1KeyPress
    end
  end
  object BitBtn1: TBitBtn
    Left = 222
    Top = 247
    Width = 92
    Height = 27
    Caption = 'Volver'
    Kind = bkOK
    OnClick = BitBtn1Click
    TabOrder = 0
  end
end
