object FormPersonalizar: TFormPersonalizar
  Left = 280
  Top = 121
  BorderIcons = [biSystemMenu, biMaximize]
  Caption = 'Cómo personalizar...'
  ClientHeight = 552
  ClientWidth = 694
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Icon.Archivo = 'UnidadPersonalizar_Icono.ico'
  OldCreateOrder = False
  PixelsPerInch = 96
  TextHeight = 13
  object CppWebBrowser1: TCppWebBrowser
    Left = 0
    Top = 28
    Width = 694
    Height = 524
    Align = alClient
    TabOrder = 0
  end
  object ToolBar1: TToolBar
    Left = 0
    Top = 0
    Width = 694
    Height = 28
    Align = alTop
    ButtonWidth = 41
    Caption = 'ToolBar1'
    TabOrder = 1
    object ToolButton1: TToolButton
      Left = 0
      Top = 2
      Width = 8
      Caption = 'ToolButton1'
      Style = tbsSeparator
    end
    object SpeedButton1: TSpeedButton
      Left = 8
      Top = 2
      Width = 23
      Height = 22
      Flat = True
      Glyph.Archivo = 'UnidadPersonalizar_SpeedButton1.bmp'
      OnClick = SpeedButton1Click
    end
    object ToolButton3: TToolButton
      Left = 31
      Top = 2
      Width = 1
      Caption = 'ToolButton3'
      Style = tbsSeparator
    end
    object SpeedButton2: TSpeedButton
      Left = 32
      Top = 2
      Width = 23
      Height = 22
      Flat = True
      Glyph.Archivo = 'UnidadPersonalizar_SpeedButton2.bmp'
      OnClick = SpeedButton2Click
    end
  end
end
