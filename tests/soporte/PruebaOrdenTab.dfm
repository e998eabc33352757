object FormPruebaOrden: TFormPruebaOrden
  Caption = 'Orden de tabulación'
  ClientHeight = 120
  ClientWidth = 200
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 200
    Height = 120
    TabOrder = 0
    object Edit1: TEdit
      Left = 8
      Top = 8
      TabOrder = 2
    end
    object Edit2: TEdit
      Left = 8
      Top = 40
      TabOrder = 0
    end
    object Edit3: TEdit
      Left = 8
      Top = 72
      TabOrder = 1
    end
  end
end
