object FormPrincipal: TFormPrincipal
  Left = 253
  Top = 148
  BorderIcons = [biSystemMenu, biMinimize]
  BorderStyle = bsSingle
  Caption = ' - Tolvan - Unidades de pesas y medidas'
  ClientHeight = 419
  ClientWidth = 755
  Font.Color = clBlack
  Font.Height = -12
  Font.Name = 'Segoe UI'
  Font.Style = []
  Icon.Archivo = 'UnidadPresentacion_Icono.ico'
  Menu = Menu
  ShowHint = True
  object Menu: TMainMenu
    object Archivo1: TMenuItem
      Caption = '&Archivo'
      object Donaciones1: TMenuItem
        Caption = 'Donaciones'
        OnClick = Donaciones1Click
      end
      object Cmopersonalizar2: TMenuItem
        Caption = 'Cómo personalizar...'
        OnClick = Cmopersonalizar2Click
      end
      object Salir1: TMenuItem
        Caption = '&Salir'
        OnClick = Salir1Click
      end
    end
    object Otros1: TMenuItem
      Caption = 'Unidades de medida'
      object Numeracin1: TMenuItem
        Caption = '&Numeración'
        object Prefijos1: TMenuItem
          Caption = 'Prefijos'
          OnClick = Prefijos1Click
        end
        object N1: TMenuItem
          Caption = '-'
        end
        object Basedenumeracin2: TMenuItem
          Caption = 'Base de numeración'
          OnClick = Basedenumeracin2Click
        end
        object Romanos1: TMenuItem
          Caption = 'Romanos'
          OnClick = Romanos1Click
        end
        object Aletras1: TMenuItem
          Caption = 'A letras'
          OnClick = Aletras1Click
        end
      end
      object ngulo1: TMenuItem
        Caption = 'Geometría'
        object ngulosplanos1: TMenuItem
          Caption = 'Ángulos planos'
          OnClick = ngulosplanos1Click
        end
        object FuncionesTrigonomtricas1: TMenuItem
          Caption = 'Funciones trigonométricas'
          OnClick = FuncionesTrigonomtricas1Click
        end
        object Coordenadasgeogrficas1: TMenuItem
          Caption = 'Coordenadas geográficas'
          OnClick = Coordenadas1Click
        end
      end
      object N2: TMenuItem
        Caption = '-'
      end
      object Ms1: TMenuItem
        Caption = '&Lineales'
        object Longitud1: TMenuItem
          Caption = 'Longitud'
          OnClick = Longitud1Click
        end
        object Fraccindepulgada1: TMenuItem
          Caption = 'Pulgada y fracción'
          OnClick = Fraccindepulgada1Click
        end
        object Piesacm1: TMenuItem
          Caption = 'Pies y pulgadas'
          OnClick = Piesacm1Click
        end
        object Grficas1: TMenuItem
          Caption = 'Gráficas'
          OnClick = Grficas1Click
        end
        object Zapatos2: TMenuItem
          Caption = 'Zapatos'
          OnClick = Zapatos2Click
        end
      end
      object Superficie1: TMenuItem
        Caption = '&Superficie'
        OnClick = Superficie1Click
      end
      object Volumenycapacidad1: TMenuItem
        Caption = '&Volumen y capacidad'
        OnClick = Volumenycapacidad1Click
      end
      object Masa1: TMenuItem
        Caption = '&Masa'
        OnClick = Masa1Click
      end
      object Densidad1: TMenuItem
        Caption = '&Densidad'
        OnClick = Densidad1Click
      end
      object Peso1: TMenuItem
        Caption = 'Fuerza (&Peso)'
        OnClick = Peso1Click
      end
      object MomentoTorque1: TMenuItem
        Caption = 'Momento (Torque)'
        OnClick = MomentoTorque1Click
      end
      object P1: TMenuItem
        Caption = 'Presión'
        OnClick = P1Click
      end
      object Temperatura1: TMenuItem
        Caption = 'Temperatura'
        object Unidades1: TMenuItem
          Caption = 'Unidades'
          OnClick = Unidades1Click
        end
        object SensacinTrmica1: TMenuItem
          Caption = 'Sensación Térmica'
          OnClick = SensacinTrmica1Click
        end
      end
      object Velocidad1: TMenuItem
        Caption = 'Velocidad'
        OnClick = Velocidad1Click
      end
      object Fluidos1: TMenuItem
        Caption = 'Fluidos'
        object Caudal1: TMenuItem
          Caption = 'Caudal'
          OnClick = Caudal1Click
        end
        object VelocidaddeFiltrado1: TMenuItem
          Caption = 'Velocidad de Filtrado'
          OnClick = VelocidaddeFiltrado1Click
        end
      end
      object Tiempo1: TMenuItem
        Caption = 'Tiempo'
        OnClick = Tiempo1Click
      end
      object Energa1: TMenuItem
        Caption = 'Energía'
        OnClick = Energa1Click
      end
      object Potencia: TMenuItem
        Caption = 'Potencia'
        OnClick = PotenciaClick
      end
      object Electricidad1: TMenuItem
        Caption = 'Electricidad'
        object CdigoResistencias1: TMenuItem
          Caption = 'Resistencias eléctricas'
          OnClick = CdigoResistencias1Click
        end
        object Cables1: TMenuItem
          Caption = 'Equiv. AWG / IEC 60228'
          OnClick = Cables1Click
        end
        object ClculodeConductores1: TMenuItem
          Caption = 'Cálculo de Conductores'
          OnClick = ClculodeConductores1Click
        end
      end
      object Iluminacin1: TMenuItem
        Caption = 'Iluminación'
        OnClick = Iluminacin1Click
      end
      object Datos1: TMenuItem
        Caption = 'Datos'
        Break = mbBarBreak
        OnClick = Datos1Click
      end
      object N5: TMenuItem
        Caption = '-'
      end
      object Biolgicas1: TMenuItem
        Caption = 'Salud'
        object Cnicas1: TMenuItem
          Caption = 'Datos Clínicos'
          OnClick = Cnicas1Click
        end
        object ndicedeMasaCorporal1: TMenuItem
          Caption = 'Índice de Masa Corporal'
          OnClick = ndicedeMasaCorporal1Click
        end
      end
      object N4: TMenuItem
        Caption = '-'
      end
      object MedidasAntiguas1: TMenuItem
        Caption = 'Medidas Antiguas'
        object MedidasantiguasdeAndaluca1: TMenuItem
          Caption = 'Medidas antiguas de Andalucía'
          OnClick = MedidasantiguasdeAndaluca1Click
        end
        object MedidasantiguasdeValencia1: TMenuItem
          Caption = 'Medidas antiguas de Valencia'
          OnClick = MedidasantiguasdeValencia1Click
        end
      end
      object N6: TMenuItem
        Caption = '-'
      end
      object Hierros1: TMenuItem
        Caption = 'Hierros'
        object Redondos1: TMenuItem
          Caption = 'Redondos'
          OnClick = Redondos1Click
        end
        object Mallas1: TMenuItem
          Caption = 'Mallas'
          OnClick = Mallas1Click
        end
      end
    end
    object Divisasonline1: TMenuItem
      Caption = 'Divisas  '
      object Conversoronline1: TMenuItem
        Caption = 'Conversor "on-line"'
        OnClick = Conversoronline1Click
      end
    end
    object Calculadora1: TMenuItem
      Caption = 'Calculadora'
      Bitmap.Archivo = 'UnidadPresentacion_Calculadora1.bmp'
      Hint = 'Calculadora de WIndows'
      Visible = False
      OnClick = Calculadora1Click
    end
    object Acercade1: TMenuItem
      Caption = 'Ayuda'
      object Donaciones2: TMenuItem
        Caption = 'Donaciones'
        OnClick = Donaciones2Click
      end
      object Cmopersonalizar1: TMenuItem
        Caption = 'Cómo personalizar...'
        OnClick = Cmopersonalizar1Click
      end
      object Lame1: TMenuItem
        Caption = 'Léame'
        OnClick = Lame1Click
      end
      object Acercade2: TMenuItem
        Caption = 'Acerca de...'
        OnClick = Acercade2Click
      end
    end
  end
  object PopupMenu1: TPopupMenu
    AutoPopup = False
    object Numeracin2: TMenuItem
      Caption = '&Numeración'
      object Prefijos2: TMenuItem
        Caption = 'Prefijos'
        OnClick = Prefijos1Click
      end
      object N3: TMenuItem
        Caption = '-'
      end
      object Basedenumeracin1: TMenuItem
        Caption = 'Base de numeración'
        OnClick = Basedenumeracin2Click
      end
      object Romanos2: TMenuItem
        Caption = 'Romanos'
        OnClick = Romanos1Click
      end
      object Aletras2: TMenuItem
        Caption = 'A letras'
        OnClick = Aletras1Click
      end
    end
    object Geometra1: TMenuItem
      Caption = 'Geometría'
      object ngulosplanos2: TMenuItem
        Caption = 'Ángulos planos'
        OnClick = ngulosplanos1Click
      end
      object FuncionesTrigonomtricas2: TMenuItem
        Caption = 'Funciones trigonométricas'
        OnClick = FuncionesTrigonomtricas1Click
      end
      object Coordenadas1: TMenuItem
        Caption = 'Coordenadas geográficas '
        OnClick = Coordenadas1Click
      end
    end
    object N7: TMenuItem
      Caption = '-'
    end
    object Lineales1: TMenuItem
      Caption = '&Lineales'
      object Longitud2: TMenuItem
        Caption = 'Longitud'
        OnClick = Longitud1Click
      end
      object Pulgadayfraccin1: TMenuItem
        Caption = 'Pulgada y fracción'
        OnClick = Fraccindepulgada1Click
      end
      object Piesypulgadas1: TMenuItem
        Caption = 'Pies y pulgadas'
        OnClick = Piesacm1Click
      end
      object Grficas2: TMenuItem
        Caption = 'Gráficas'
        OnClick = Grficas1Click
      end
      object Zapatos1: TMenuItem
        Caption = 'Zapatos'
        OnClick = Zapatos2Click
      end
    end
    object Superficie2: TMenuItem
      Caption = '&Superficie'
      OnClick = Superficie1Click
    end
    object Volumenycapacidad2: TMenuItem
      Caption = '&Volumen y capacidad'
      OnClick = Volumenycapacidad1Click
    end
    object Masa2: TMenuItem
      Caption = '&Masa'
      OnClick = Masa1Click
    end
    object Densidad2: TMenuItem
      Caption = '&Densidad'
      OnClick = Densidad1Click
    end
    object Peso2: TMenuItem
      Caption = 'Fuerza (&Peso)'
      OnClick = Peso1Click
    end
    object MomentoTorque2: TMenuItem
      Caption = 'Momento (Torque)'
      OnClick = MomentoTorque1Click
    end
    object Presin1: TMenuItem
      Caption = 'Presión'
      OnClick = P1Click
    end
    object emperatura1: TMenuItem
      Caption = 'Temperatura'
      object Unidades2: TMenuItem
        Caption = 'Unidades'
        OnClick = Unidades1Click
      end
      object SensacinTrmica2: TMenuItem
        Caption = 'Sensación Térmica'
        OnClick = SensacinTrmica1Click
      end
    end
    object Velocidad2: TMenuItem
      Caption = 'Velocidad'
      OnClick = Velocidad1Click
    end
    object Fluidos2: TMenuItem
      Caption = 'Fluidos'
      object Caudal2: TMenuItem
        Caption = 'Caudal'
        OnClick = Caudal1Click
      end
      object VelocidaddeFiltrado2: TMenuItem
        Caption = 'Velocidad de Filtrado'
        OnClick = VelocidaddeFiltrado1Click
      end
    end
    object iempo1: TMenuItem
      Caption = 'Tiempo'
      OnClick = Tiempo1Click
    end
    object Energa2: TMenuItem
      Caption = 'Energía'
      OnClick = Energa1Click
    end
    object Potencia1: TMenuItem
      Caption = 'Potencia'
      OnClick = PotenciaClick
    end
    object Electricidad2: TMenuItem
      Caption = 'Electricidad'
      object Resistenciaselctricas1: TMenuItem
        Caption = 'Resistencias eléctricas'
        OnClick = CdigoResistencias1Click
      end
      object EquivAWGIEC602281: TMenuItem
        Caption = 'Equiv. AWG / IEC 60228'
        OnClick = Cables1Click
      end
      object ClculodeConductores2: TMenuItem
        Caption = 'Cálculo de Conductores'
        OnClick = ClculodeConductores1Click
      end
    end
    object Iluminacin2: TMenuItem
      Caption = 'Iluminación'
      OnClick = Iluminacin1Click
    end
    object Datos2: TMenuItem
      Caption = 'Datos'
      Break = mbBarBreak
      OnClick = Datos1Click
    end
    object N8: TMenuItem
      Caption = '-'
    end
    object Salud1: TMenuItem
      Caption = 'Salud'
      object DatosClnicos1: TMenuItem
        Caption = 'Datos Clínicos'
        OnClick = Cnicas1Click
      end
      object ndicedeMasaCorporal2: TMenuItem
        Caption = 'Índice de Masa Corporal'
        OnClick = ndicedeMasaCorporal1Click
      end
    end
    object N9: TMenuItem
      Caption = '-'
    end
    object MedidasAntiguas2: TMenuItem
      Caption = 'Medidas Antiguas'
      object MedidasantiguasdeAndaluca2: TMenuItem
        Caption = 'Medidas antiguas de Andalucía'
        OnClick = MedidasantiguasdeAndaluca1Click
      end
      object MedidasantiguasdeValencia2: TMenuItem
        Caption = 'Medidas antiguas de Valencia'
        OnClick = MedidasantiguasdeValencia1Click
      end
    end
    object N10: TMenuItem
      Caption = '-'
    end
    object Hierros2: TMenuItem
      Caption = 'Hierros'
      object Redondos2: TMenuItem
        Caption = 'Redondos'
        OnClick = Redondos1Click
      end
      object Mallas2: TMenuItem
        Caption = 'Mallas'
        OnClick = Mallas1Click
      end
    end
  end
  object Panel2: TPanel
    Left = 17
    Top = 22
    Width = 482
    Height = 361
    Caption = ''
    Color = clWhite
    TabOrder = 1
    object Image1: TImage
      Left = 14
      Top = 15
      Width = 454
      Height = 330
      Center = True
      Picture.Archivo = 'UnidadPresentacion_Image1.jpg'
      Stretch = True
      Transparent = True
    end
  end
  object Panel1: TPanel
    Left = 517
    Top = 38
    Width = 217
    Height = 98
    Caption = ''
    Color = clWhite
    PopupMenu = PopupMenu1
    TabOrder = 0
    object Label1: TLabel
      Left = 29
      Top = 21
      Width = 156
      Height = 18
      AutoSize = False
      Caption = 'Unidades de pesas y medidas'
      Font.Color = clBlack
      Font.Height = -11
      Font.Name = 'Arial'
      Font.Style = []
      ParentFont = False
      PopupMenu = PopupMenu1
      OnMouseDown = Label1MouseDown
    end
    object Bevel1: TBevel
      Left = 29
      Top = 37
      Width = 157
      Height = 4
      Shape = bsTopLine
    end
    object Label4: TLabel
      Left = 29
      Top = 59
      Width = 156
      Height = 15
      Alignment = taCenter
      AutoSize = False
      Caption = 'Divisas'
      Font.Color = clBlack
      Font.Height = -11
      Font.Name = 'Arial'
      Font.Style = []
      ParentFont = False
      OnClick = Conversoronline1Click
    end
    object Bevel2: TBevel
      Left = 87
      Top = 74
      Width = 40
      Height = 4
      Shape = bsTopLine
    end
  end
  object Panel3: TPanel
    Left = 517
    Top = 166
    Width = 217
    Height = 97
    Caption = ''
    Color = clWhite
    TabOrder = 2
    object SpeedButton1: TSpeedButton
      Left = 36
      Top = 34
      Width = 140
      Height = 26
      Caption = '¿Cómo personalizar Tolvan?'
      OnClick = Cmopersonalizar1Click
    end
  end
  object Panel4: TPanel
    Left = 517
    Top = 296
    Width = 217
    Height = 71
    Caption = ''
    Color = clWhite
    TabOrder = 3
    object SpeedButton2: TSpeedButton
      Left = 71
      Top = 20
      Width = 79
      Height = 29
      Flat = True
      Glyph.Archivo = 'UnidadPresentacion_SpeedButton2.bmp'
      OnClick = SpeedButton2Click
    end
    object Label3: TLabel
      Left = 8
      Top = 54
      Width = 201
      Height = 14
      Alignment = taCenter
      AutoSize = False
      Caption = 'Ser agradecido atrae la buena suerte'
      Font.Color = clGray
      Font.Height = -11
      Font.Name = 'Arial'
      Font.Style = []
      ParentFont = False
      OnMouseDown = Label3MouseDown
    end
  end
  object Label2: TLabel
    Left = 17
    Top = 395
    Width = 124
    Height = 15
    Cursor = crHandPoint
    Caption = 'www.tolvan.example.com'
    Font.Color = clNavy
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    Hint = 'Desarrollo de software a medida'
    ParentFont = False
    OnClick = Label2Click
  end
  object Image3: TImage
    Left = 517
    Top = 373
    Width = 132
    Height = 42
    Picture.Archivo = 'UnidadPresentacion_Image3.png'
    Visible = False
  end
end
