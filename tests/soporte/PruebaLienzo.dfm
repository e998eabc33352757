object FormPruebaLienzo: TFormPruebaLienzo
  Left = 0
  Top = 0
  Caption = 'Prueba del lienzo'
  ClientHeight = 200
  ClientWidth = 300
  Color = clWhite
  object Panel1: TPanel
    Left = 8
    Top = 8
    Width = 100
    Height = 60
    Color = clAqua
    TabOrder = 0
    object ComboBox1: TComboBox
      Left = 8
      Top = 20
      Width = 80
      Height = 20
      Style = csOwnerDrawFixed
      ItemHeight = 14
      DropDownCount = 10
      TabOrder = 0
      OnDrawItem = ComboBox1DrawItem
      Items.Strings = (
        '0'
        '1'
        '2'
        '3'
        '4'
        '5'
        '6'
        '7'
        '8'
        '9')
    end
  end
  object ListBox1: TListBox
    Left = 120
    Top = 8
    Width = 80
    Height = 100
    Style = lbOwnerDrawFixed
    ItemHeight = 20
    TabOrder = 1
    OnDrawItem = ListBox1DrawItem
    Items.Strings = (
      'a'
      'b'
      'c')
  end
  object Edit1: TEdit
    Left = 8
    Top = 120
    Width = 100
    Height = 21
    TabOrder = 2
  end
end
