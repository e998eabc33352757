object FormPruebaCapa: TFormPruebaCapa
  Left = 0
  Top = 0
  Caption = 'Prueba de la capa'
  ClientHeight = 200
  ClientWidth = 300
  OnCreate = FormCreate
  object Edit1: TEdit
    Left = 8
    Top = 8
    Width = 121
    Height = 21
    OnChange = Edit1Change
    Text = 'inicial'
    TabOrder = 0
  end
  object Memo1: TMemo
    Left = 8
    Top = 40
    Width = 185
    Height = 89
    OnChange = Memo1Change
    Lines.Strings = (
      'uno'
      'dos')
    TabOrder = 1
  end
  object CheckBox1: TCheckBox
    Left = 8
    Top = 136
    OnClick = CheckBox1Click
    Checked = True
    TabOrder = 2
  end
  object RadioButton1: TRadioButton
    Left = 8
    Top = 160
    OnClick = RadioButton1Click
    Checked = True
    TabOrder = 3
    TabStop = True
  end
end
