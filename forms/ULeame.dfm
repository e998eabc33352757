object FLeame: TFLeame
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  BorderWidth = 3
  Caption = 'Léame'
  ClientHeight = 457
  ClientWidth = 643
  Color = 16117735
  Font.Color = clBlack
  Font.Height = -12
  Font.Name = 'Segoe UI'
  Font.Style = []
  Position = poMainFormCenter
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 643
    Height = 409
    Align = alTop
    BevelOuter = bvNone
    BorderWidth = 2
    Caption = ''
    TabOrder = 0
    object Memo1: TMemo
      Left = 2
      Top = 2
      Width = 639
      Height = 405
      Align = alClient
      Font.Color = clBlack
      Font.Height = -13
      Font.Name = 'Segoe UI'
      Font.Style = []
      ParentFont = False
      ReadOnly = True
      ScrollBars = ssVertical
      TabOrder = 0
    end
  end
  object BitBtn1: TBitBtn
    Left = 557
    Top = 421
    Width = 75
    Height = 25
    Caption = 'Volver'
    Kind = bkOK
    TabOrder = 1
  end
  object LinkLabel1: TLinkLabel
    Left = 35
    Top = 423
    Width = 170
    Height = 19
    Caption = '<a href="https://www.tolvan.example.com/">www.tolvan.example.com</a>'
    TabOrder = 2
    OnLinkClick = LinkLabel1LinkClick
  end
end
