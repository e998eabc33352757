object FormCables: TFormCables
  Left = 500
  Top = -3
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  Caption = 'Cables Eléctricos'
  ClientHeight = 705
  ClientWidth = 368
  Color = clSkyBlue
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = 'Segoe UI'
  Font.Style = []
  object Panel20: TPanel
    Left = 0
    Top = 0
    Width = 368
    Height = 30
    Align = alTop
    BevelKind = bkSoft
    Caption = 'Equivalencias aproximadas entre Alambres AWG y Cables IEC 60228'
    Color = clSkyBlue
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentBackground = False
    ParentFont = False
    TabOrder = 0
  end
  object Panel1: TPanel
    Left = 0
    Top = 30
    Width = 183
    Height = 675
    Align = alLeft
    BevelOuter = bvNone
    Color = clSkyBlue
    ParentBackground = False
    TabOrder = 1
    object Panel3: TPanel
      Left = 0
      Top = 0
      Width = 183
      Height = 55
      Align = alTop
      BevelKind = bkSoft
      Color = clSkyBlue
      ParentBackground = False
      TabOrder = 0
      object Label1: TLabel
        Left = 12
        Top = 3
        Width = 182
        Height = 15
        Caption = ' American Wire Gauge (AWG)'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = [fsBold]
        ParentFont = False
      end
      object Label2: TLabel
        Left = 40
        Top = 19
        Width = 119
        Height = 15
        Caption = '(Brown && Sharpe)'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
      end
      object Label3: TLabel
        Left = 20
        Top = 36
        Width = 49
        Height = 15
        Caption = 'Calibre'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = [fsBold]
        ParentFont = False
      end
      object Label4: TLabel
        Left = 100
        Top = 36
        Width = 91
        Height = 15
        Caption = 'Sección [mm²]'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = [fsBold]
        ParentFont = False
      end
    end
    object Panel25: TPanel
      Left = 0
      Top = 55
      Width = 183
      Height = 35
      Align = alTop
      BevelOuter = bvNone
      Color = 16250868
      ParentBackground = False
      TabOrder = 1
    end
    object Panel5: TPanel
      Left = 0
      Top = 90
      Width = 183
      Height = 46
      Align = alTop
      BevelOuter = bvNone
      Color = 16250868
      ParentBackground = False
      TabOrder = 2
      Tag = 1
      OnClick = Panel5Click
      object Label5: TLabel
        Left = 20
        Top = 15
        Width = 70
        Height = 15
        Caption = '0000 (4/0]'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
      object Label6: TLabel
        Left = 127
        Top = 15
        Width = 35
        Height = 15
        Caption = '107.0'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
    end
    object Panel7: TPanel
      Left = 0
      Top = 136
      Width = 183
      Height = 43
      Align = alTop
      BevelOuter = bvNone
      Color = 16250868
      ParentBackground = False
      TabOrder = 3
      Tag = 2
      OnClick = Panel5Click
      object Label7: TLabel
        Left = 20
        Top = 14
        Width = 63
        Height = 15
        Caption = '000 (3/0)'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
      object Label8: TLabel
        Left = 127
        Top = 14
        Width = 28
        Height = 15
        Caption = '85.0'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
    end
    object Panel9: TPanel
      Left = 0
      Top = 179
      Width = 183
      Height = 41
      Align = alTop
      BevelOuter = bvNone
      Color = 16250868
      ParentBackground = False
      TabOrder = 4
      Tag = 3
      OnClick = Panel5Click
      object Label9: TLabel
        Left = 20
        Top = 13
        Width = 56
        Height = 15
        Caption = '00 (2/0]'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
      object Label10: TLabel
        Left = 127
        Top = 13
        Width = 28
        Height = 15
        Caption = '67.4'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
    end
    object Panel13: TPanel
      Left = 0
      Top = 220
      Width = 183
      Height = 35
      Align = alTop
      BevelOuter = bvNone
      Color = 16250868
      ParentBackground = False
      TabOrder = 5
      Tag = 4
      OnClick = Panel5Click
      object Label24: TLabel
        Left = 20
        Top = 10
        Width = 49
        Height = 15
        Caption = '0 (1/0)'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
      object Label25: TLabel
        Left = 127
        Top = 10
        Width = 28
        Height = 15
        Caption = '53.5'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
    end
    object Panel26: TPanel
      Left = 0
      Top = 255
      Width = 183
      Height = 33
      Align = alTop
      BevelOuter = bvNone
      Color = 16250868
      ParentBackground = False
      TabOrder = 6
      Tag = 5
      OnClick = Panel5Click
      object Label46: TLabel
        Left = 20
        Top = 9
        Width = 8
        Height = 15
        Caption = '1'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
      object Label47: TLabel
        Left = 127
        Top = 9
        Width = 28
        Height = 15
        Caption = '42.4'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
    end
    object Panel27: TPanel
      Left = 0
      Top = 288
      Width = 183
      Height = 31
      Align = alTop
      BevelOuter = bvNone
      Color = 16250868
      ParentBackground = False
      TabOrder = 7
      Tag = 6
      OnClick = Panel5Click
      object Label48: TLabel
        Left = 20
        Top = 8
        Width = 8
        Height = 15
        Caption = '2'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
      object Label49: TLabel
        Left = 127
        Top = 8
        Width = 28
        Height = 15
        Caption = '33.6'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
    end
    object Panel28: TPanel
      Left = 0
      Top = 319
      Width = 183
      Height = 29
      Align = alTop
      BevelOuter = bvNone
      Color = 16250868
      ParentBackground = False
      TabOrder = 8
      Tag = 7
      OnClick = Panel5Click
      object Label50: TLabel
        Left = 20
        Top = 7
        Width = 8
        Height = 15
        Caption = '3'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
      object Label51: TLabel
        Left = 127
        Top = 7
        Width = 28
        Height = 15
        Caption = '26.7'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
    end
    object Panel29: TPanel
      Left = 0
      Top = 348
      Width = 183
      Height = 28
      Align = alTop
      BevelOuter = bvNone
      Color = 16250868
      ParentBackground = False
      TabOrder = 9
      Tag = 8
      OnClick = Panel5Click
      object Label52: TLabel
        Left = 20
        Top = 6
        Width = 8
        Height = 15
        Caption = '4'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
      object Label53: TLabel
        Left = 127
        Top = 6
        Width = 28
        Height = 15
        Caption = '21.2'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
    end
    object Panel30: TPanel
      Left = 0
      Top = 376
      Width = 183
      Height = 24
      Align = alTop
      BevelOuter = bvNone
      Color = 16250868
      ParentBackground = False
      TabOrder = 10
      Tag = 9
      OnClick = Panel5Click
      object Label54: TLabel
        Left = 20
        Top = 4
        Width = 8
        Height = 15
        Caption = '5'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
      object Label55: TLabel
        Left = 127
        Top = 4
        Width = 28
        Height = 15
        Caption = '16.8'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
    end
    object Panel31: TPanel
      Left = 0
      Top = 400
      Width = 183
      Height = 22
      Align = alTop
      BevelOuter = bvNone
      Color = 16250868
      ParentBackground = False
      TabOrder = 11
      Tag = 10
      OnClick = Panel5Click
      object Label56: TLabel
        Left = 20
        Top = 3
        Width = 8
        Height = 15
        Caption = '6'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
      object Label57: TLabel
        Left = 127
        Top = 3
        Width = 28
        Height = 15
        Caption = '13.3'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
    end
    object Panel32: TPanel
      Left = 0
      Top = 422
      Width = 183
      Height = 21
      Align = alTop
      BevelOuter = bvNone
      Color = 16250868
      ParentBackground = False
      TabOrder = 12
      Tag = 11
      OnClick = Panel5Click
      object Label58: TLabel
        Left = 20
        Top = 3
        Width = 8
        Height = 15
        Caption = '7'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
      object Label59: TLabel
        Left = 127
        Top = 3
        Width = 28
        Height = 15
        Caption = '10.5'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
    end
    object Panel33: TPanel
      Left = 0
      Top = 443
      Width = 183
      Height = 20
      Align = alTop
      BevelOuter = bvNone
      Color = 16250868
      ParentBackground = False
      TabOrder = 13
      Tag = 12
      OnClick = Panel5Click
      object Label60: TLabel
        Left = 20
        Top = 2
        Width = 8
        Height = 15
        Caption = '8'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
      object Label61: TLabel
        Left = 127
        Top = 2
        Width = 28
        Height = 15
        Caption = '8.37'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
    end
    object Panel34: TPanel
      Left = 0
      Top = 463
      Width = 183
      Height = 19
      Align = alTop
      BevelOuter = bvNone
      Color = 16250868
      ParentBackground = False
      TabOrder = 14
      Tag = 13
      OnClick = Panel5Click
      object Label62: TLabel
        Left = 20
        Top = 2
        Width = 8
        Height = 15
        Caption = '9'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
      object Label63: TLabel
        Left = 127
        Top = 2
        Width = 28
        Height = 15
        Caption = '6.63'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
    end
    object Panel35: TPanel
      Left = 0
      Top = 482
      Width = 183
      Height = 20
      Align = alTop
      BevelOuter = bvNone
      Color = 16250868
      ParentBackground = False
      TabOrder = 15
      Tag = 14
      OnClick = Panel5Click
      object Label64: TLabel
        Left = 20
        Top = 2
        Width = 14
        Height = 15
        Caption = '10'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
      object Label65: TLabel
        Left = 127
        Top = 2
        Width = 28
        Height = 15
        Caption = '5.26'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
    end
    object Panel36: TPanel
      Left = 0
      Top = 502
      Width = 183
      Height = 18
      Align = alTop
      BevelOuter = bvNone
      Color = 16250868
      ParentBackground = False
      TabOrder = 16
      Tag = 15
      OnClick = Panel5Click
      object Label66: TLabel
        Left = 20
        Top = 1
        Width = 14
        Height = 15
        Caption = '11'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
      object Label67: TLabel
        Left = 127
        Top = 1
        Width = 28
        Height = 15
        Caption = '4.17'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
    end
    object Panel37: TPanel
      Left = 0
      Top = 520
      Width = 183
      Height = 17
      Align = alTop
      BevelOuter = bvNone
      Color = 16250868
      ParentBackground = False
      TabOrder = 17
      Tag = 16
      OnClick = Panel5Click
      object Label68: TLabel
        Left = 20
        Top = 1
        Width = 14
        Height = 15
        Caption = '12'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
      object Label69: TLabel
        Left = 127
        Top = 1
        Width = 28
        Height = 15
        Caption = '3.31'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
    end
    object Panel38: TPanel
      Left = 0
      Top = 537
      Width = 183
      Height = 18
      Align = alTop
      BevelOuter = bvNone
      Color = 16250868
      ParentBackground = False
      TabOrder = 18
      Tag = 17
      OnClick = Panel5Click
      object Label70: TLabel
        Left = 20
        Top = 1
        Width = 14
        Height = 15
        Caption = '13'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
      object Label71: TLabel
        Left = 127
        Top = 1
        Width = 28
        Height = 15
        Caption = '2.62'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
    end
    object Panel39: TPanel
      Left = 0
      Top = 555
      Width = 183
      Height = 17
      Align = alTop
      BevelOuter = bvNone
      Color = 16250868
      ParentBackground = False
      TabOrder = 19
      Tag = 18
      OnClick = Panel5Click
      object Label72: TLabel
        Left = 20
        Top = 1
        Width = 14
        Height = 15
        Caption = '14'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
      object Label73: TLabel
        Left = 127
        Top = 1
        Width = 28
        Height = 15
        Caption = '2.08'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
    end
    object Panel40: TPanel
      Left = 0
      Top = 572
      Width = 183
      Height = 17
      Align = alTop
      BevelOuter = bvNone
      Color = 16250868
      ParentBackground = False
      TabOrder = 20
      Tag = 19
      OnClick = Panel5Click
      object Label74: TLabel
        Left = 20
        Top = 1
        Width = 14
        Height = 15
        Caption = '15'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
      object Label75: TLabel
        Left = 127
        Top = 1
        Width = 28
        Height = 15
        Caption = '1.65'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
    end
    object Panel41: TPanel
      Left = 0
      Top = 589
      Width = 183
      Height = 15
      Align = alTop
      BevelOuter = bvNone
      Color = 16250868
      ParentBackground = False
      TabOrder = 21
      Tag = 20
      OnClick = Panel5Click
      object Label76: TLabel
        Left = 20
        Top = 0
        Width = 14
        Height = 15
        Caption = '16'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
      object Label77: TLabel
        Left = 127
        Top = 0
        Width = 28
        Height = 15
        Caption = '1.31'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
    end
    object Panel42: TPanel
      Left = 0
      Top = 604
      Width = 183
      Height = 16
      Align = alTop
      BevelOuter = bvNone
      Color = 16250868
      ParentBackground = False
      TabOrder = 22
      Tag = 21
      OnClick = Panel5Click
      object Label78: TLabel
        Left = 20
        Top = 0
        Width = 14
        Height = 15
        Caption = '17'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
      object Label79: TLabel
        Left = 127
        Top = 0
        Width = 28
        Height = 15
        Caption = '1.04'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
    end
    object Panel43: TPanel
      Left = 0
      Top = 620
      Width = 183
      Height = 18
      Align = alTop
      BevelOuter = bvNone
      Color = 16250868
      ParentBackground = False
      TabOrder = 23
      Tag = 22
      OnClick = Panel5Click
      object Label80: TLabel
        Left = 20
        Top = 1
        Width = 14
        Height = 15
        Caption = '18'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
      object Label81: TLabel
        Left = 127
        Top = 1
        Width = 35
        Height = 15
        Caption = '0.823'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
    end
    object Panel44: TPanel
      Left = 0
      Top = 638
      Width = 183
      Height = 18
      Align = alTop
      BevelOuter = bvNone
      Color = 16250868
      ParentBackground = False
      TabOrder = 24
      Tag = 23
      OnClick = Panel5Click
      object Label82: TLabel
        Left = 20
        Top = 1
        Width = 14
        Height = 15
        Caption = '19'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
      object Label83: TLabel
        Left = 127
        Top = 1
        Width = 35
        Height = 15
        Caption = '0.653'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
    end
    object Panel45: TPanel
      Left = 0
      Top = 656
      Width = 183
      Height = 18
      Align = alTop
      BevelOuter = bvNone
      Color = 16250868
      ParentBackground = False
      TabOrder = 25
      Tag = 24
      OnClick = Panel5Click
      object Label84: TLabel
        Left = 20
        Top = 1
        Width = 14
        Height = 15
        Caption = '20'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
      object Label85: TLabel
        Left = 127
        Top = 1
        Width = 35
        Height = 15
        Caption = '0.518'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
    end
  end
  object Panel2: TPanel
    Left = 183
    Top = 30
    Width = 185
    Height = 675
    Align = alLeft
    BevelOuter = bvNone
    Color = clSkyBlue
    ParentBackground = False
    TabOrder = 2
    object Panel4: TPanel
      Left = 0
      Top = 0
      Width = 185
      Height = 55
      Align = alTop
      BevelKind = bkSoft
      Color = clSkyBlue
      ParentBackground = False
      TabOrder = 0
      object Label11: TLabel
        Left = 60
        Top = 3
        Width = 63
        Height = 15
        Caption = 'IEC 60228'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = [fsBold]
        ParentFont = False
      end
      object Label12: TLabel
        Left = 20
        Top = 36
        Width = 91
        Height = 15
        Caption = 'Sección [mm²]'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = [fsBold]
        ParentFont = False
      end
      object Label13: TLabel
        Left = 110
        Top = 36
        Width = 77
        Height = 15
        Caption = 'I Máx [amp]'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = [fsBold]
        ParentFont = False
      end
    end
    object Panel6: TPanel
      Left = 0
      Top = 55
      Width = 185
      Height = 58
      Align = alTop
      BevelOuter = bvNone
      Color = 16250868
      ParentBackground = False
      TabOrder = 1
      Tag = 25
      OnClick = Panel5Click
      object Label14: TLabel
        Left = 20
        Top = 21
        Width = 42
        Height = 15
        Caption = '120.00'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
      object Label15: TLabel
        Left = 120
        Top = 21
        Width = 21
        Height = 15
        Caption = '225'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
    end
    object Panel8: TPanel
      Left = 0
      Top = 113
      Width = 185
      Height = 58
      Align = alTop
      BevelOuter = bvNone
      Color = 16250868
      ParentBackground = False
      TabOrder = 2
      Tag = 26
      OnClick = Panel5Click
      object Label16: TLabel
        Left = 20
        Top = 21
        Width = 35
        Height = 15
        Caption = '95.00'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
      object Label17: TLabel
        Left = 120
        Top = 21
        Width = 21
        Height = 15
        Caption = '200'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
    end
    object Panel11: TPanel
      Left = 0
      Top = 171
      Width = 185
      Height = 55
      Align = alTop
      BevelOuter = bvNone
      Color = 16250868
      ParentBackground = False
      TabOrder = 3
      Tag = 27
      OnClick = Panel5Click
      object Label20: TLabel
        Left = 20
        Top = 20
        Width = 35
        Height = 15
        Caption = '70.00'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
      object Label21: TLabel
        Left = 120
        Top = 20
        Width = 21
        Height = 15
        Caption = '161'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
    end
    object Panel10: TPanel
      Left = 0
      Top = 226
      Width = 185
      Height = 54
      Align = alTop
      BevelOuter = bvNone
      Color = 16250868
      ParentBackground = False
      TabOrder = 4
      Tag = 28
      OnClick = Panel5Click
      object Label18: TLabel
        Left = 20
        Top = 19
        Width = 35
        Height = 15
        Caption = '50.00'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
      object Label19: TLabel
        Left = 120
        Top = 19
        Width = 21
        Height = 15
        Caption = '120'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
    end
    object Panel12: TPanel
      Left = 0
      Top = 280
      Width = 185
      Height = 51
      Align = alTop
      BevelOuter = bvNone
      Color = 16250868
      ParentBackground = False
      TabOrder = 5
      Tag = 29
      OnClick = Panel5Click
      object Label22: TLabel
        Left = 20
        Top = 18
        Width = 35
        Height = 15
        Caption = '35.00'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
      object Label23: TLabel
        Left = 120
        Top = 18
        Width = 14
        Height = 15
        Caption = '91'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
    end
    object Panel15: TPanel
      Left = 0
      Top = 331
      Width = 185
      Height = 48
      Align = alTop
      BevelOuter = bvNone
      Color = 16250868
      ParentBackground = False
      TabOrder = 6
      Tag = 30
      OnClick = Panel5Click
      object Label28: TLabel
        Left = 20
        Top = 16
        Width = 35
        Height = 15
        Caption = '25.00'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
      object Label29: TLabel
        Left = 120
        Top = 16
        Width = 14
        Height = 15
        Caption = '71'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
    end
    object Panel16: TPanel
      Left = 0
      Top = 379
      Width = 185
      Height = 46
      Align = alTop
      BevelOuter = bvNone
      Color = 16250868
      ParentBackground = False
      TabOrder = 7
      Tag = 31
      OnClick = Panel5Click
      object Label30: TLabel
        Left = 20
        Top = 15
        Width = 35
        Height = 15
        Caption = '16.00'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
      object Label31: TLabel
        Left = 120
        Top = 15
        Width = 14
        Height = 15
        Caption = '57'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
    end
    object Panel14: TPanel
      Left = 0
      Top = 425
      Width = 185
      Height = 43
      Align = alTop
      BevelOuter = bvNone
      Color = 16250868
      ParentBackground = False
      TabOrder = 8
      Tag = 32
      OnClick = Panel5Click
      object Label26: TLabel
        Left = 20
        Top = 14
        Width = 35
        Height = 15
        Caption = '10.00'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
      object Label27: TLabel
        Left = 120
        Top = 14
        Width = 14
        Height = 15
        Caption = '42'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
    end
    object Panel17: TPanel
      Left = 0
      Top = 468
      Width = 185
      Height = 39
      Align = alTop
      BevelOuter = bvNone
      Color = 16250868
      ParentBackground = False
      TabOrder = 9
      Tag = 33
      OnClick = Panel5Click
      object Label32: TLabel
        Left = 20
        Top = 12
        Width = 28
        Height = 15
        Caption = '6.00'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
      object Label33: TLabel
        Left = 120
        Top = 12
        Width = 14
        Height = 15
        Caption = '31'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
    end
    object Panel18: TPanel
      Left = 0
      Top = 507
      Width = 185
      Height = 36
      Align = alTop
      BevelOuter = bvNone
      Color = 16250868
      ParentBackground = False
      TabOrder = 10
      Tag = 34
      OnClick = Panel5Click
      object Label34: TLabel
        Left = 20
        Top = 10
        Width = 28
        Height = 15
        Caption = '4.00'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
      object Label35: TLabel
        Left = 120
        Top = 10
        Width = 14
        Height = 15
        Caption = '26'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
    end
    object Panel19: TPanel
      Left = 0
      Top = 543
      Width = 185
      Height = 32
      Align = alTop
      BevelOuter = bvNone
      Color = 16250868
      ParentBackground = False
      TabOrder = 11
      Tag = 35
      OnClick = Panel5Click
      object Label36: TLabel
        Left = 20
        Top = 8
        Width = 21
        Height = 15
        Caption = '2.5'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
      object Label37: TLabel
        Left = 120
        Top = 8
        Width = 14
        Height = 15
        Caption = '19'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
    end
    object Panel21: TPanel
      Left = 0
      Top = 575
      Width = 185
      Height = 30
      Align = alTop
      BevelOuter = bvNone
      Color = 16250868
      ParentBackground = False
      TabOrder = 12
      Tag = 36
      OnClick = Panel5Click
      object Label38: TLabel
        Left = 20
        Top = 7
        Width = 28
        Height = 15
        Caption = '1.50'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
      object Label39: TLabel
        Left = 120
        Top = 7
        Width = 14
        Height = 15
        Caption = '14'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
    end
    object Panel22: TPanel
      Left = 0
      Top = 605
      Width = 185
      Height = 27
      Align = alTop
      BevelOuter = bvNone
      Color = 16250868
      ParentBackground = False
      TabOrder = 13
      Tag = 37
      OnClick = Panel5Click
      object Label40: TLabel
        Left = 20
        Top = 6
        Width = 28
        Height = 15
        Caption = '1.00'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
      object Label41: TLabel
        Left = 120
        Top = 6
        Width = 14
        Height = 15
        Caption = '11'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
    end
    object Panel23: TPanel
      Left = 0
      Top = 632
      Width = 185
      Height = 22
      Align = alTop
      BevelOuter = bvNone
      Color = 16250868
      ParentBackground = False
      TabOrder = 14
      Tag = 38
      OnClick = Panel5Click
      object Label42: TLabel
        Left = 20
        Top = 3
        Width = 28
        Height = 15
        Caption = '0.75'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
      object Label43: TLabel
        Left = 120
        Top = 3
        Width = 8
        Height = 15
        Caption = '7'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
    end
    object Panel24: TPanel
      Left = 0
      Top = 654
      Width = 185
      Height = 19
      Align = alTop
      BevelOuter = bvNone
      Color = 16250868
      ParentBackground = False
      TabOrder = 15
      Tag = 39
      OnClick = Panel5Click
      object Label44: TLabel
        Left = 20
        Top = 2
        Width = 28
        Height = 15
        Caption = '0.50'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
      object Label45: TLabel
        Left = 120
        Top = 2
        Width = 8
        Height = 15
        Caption = '4'
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Segoe UI'
        Font.Style = []
        ParentFont = False
        OnClick = Label5Click
      end
    end
  end
end
