object FormClinic: TFormClinic
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsDialog
  Caption = 'Unidades de datos clínicos'
  ClientHeight = 366
  ClientWidth = 666
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'Tahoma'
  Font.Style = []
  Position = poScreenCenter
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 666
    Height = 366
    Align = alClient
    BevelOuter = bvNone
    Color = 16117735
    ParentBackground = False
    TabOrder = 0
    object Label1: TLabel
      Left = 485
      Top = 32
      Width = 164
      Height = 41
      AutoSize = False
      Caption = 'alpha1-Antitrypsin'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clNavy
      Font.Height = -13
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      WordWrap = True
    end
    object Label2: TLabel
      Left = 483
      Top = 91
      Width = 70
      Height = 13
      Caption = 'Unidad Común'
    end
    object Label3: TLabel
      Left = 589
      Top = 112
      Width = 74
      Height = 16
      AutoSize = False
      Caption = 'mg/dL'
      Transparent = True
      WordWrap = True
    end
    object Label4: TLabel
      Left = 483
      Top = 171
      Width = 48
      Height = 13
      Caption = 'Unidad SI'
    end
    object Label5: TLabel
      Left = 589
      Top = 192
      Width = 74
      Height = 24
      AutoSize = False
      Caption = 'µmol/L'
      Transparent = True
      WordWrap = True
    end
    object Label6: TLabel
      Left = 485
      Top = 262
      Width = 63
      Height = 13
      Cursor = crHelp
      Caption = 'Advertencia'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clBlue
      Font.Height = -11
      Font.Name = 'Tahoma'
      Font.Style = [fsUnderline]
      ParentFont = False
      ParentShowHint = False
      ShowHint = True
      Transparent = True
      OnMouseMove = Label6MouseMove
    end
    object StringGrid1: TStringGrid
      Left = 12
      Top = 23
      Width = 465
      Height = 329
      ColCount = 2
      DefaultRowHeight = 24
      FixedColor = clMenu
      FixedCols = 0
      RowCount = 50
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = 'Segoe UI'
      Font.Style = []
      Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goDrawFocusSelected, goTabs, goRowSelect, goThumbTracking]
      ParentFont = False
      ScrollBars = ssVertical
      TabOrder = 0
      OnDrawCell = StringGrid1DrawCell
      OnMouseDown = StringGrid1MouseDown
      OnMouseUp = StringGrid1MouseUp
      OnSelectCell = StringGrid1SelectCell
      ColWidths = (
        224
        218)
    end
    object Edit1: TEdit
      Left = 483
      Top = 109
      Width = 100
      Height = 21
      TabOrder = 1
      Text = '1'
      OnChange = Edit1Change
      OnKeyDown = Edit1KeyDown
      OnKeyPress = Edit1KeyPress
    end
    object Edit2: TEdit
      Left = 483
      Top = 189
      Width = 100
      Height = 21
      TabOrder = 2
      Text = '0.184'
      OnChange = Edit2Change
      OnKeyDown = Edit2KeyDown
      OnKeyPress = Edit2KeyPress
    end
    object BitBtn1: TBitBtn
      Left = 560
      Top = 320
      Width = 89
      Height = 27
      Cancel = True
      Caption = 'Volver'
      Default = True
      Glyph.Archivo = 'UnidadLongitud_BitBtn1.png'
      ModalResult = 1
      TabOrder = 3
    end
  end
end
