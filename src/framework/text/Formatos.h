#pragma once
// The program's date, time and number formats (Brazilian), set once at start-up.
#include <QLocale>
#include <QString>

inline const QString FormatoData = QStringLiteral("dd/MM/yyyy");
inline const QString FormatoHora = QStringLiteral("hh:mm:ss");
inline const QString FormatoDataHora = QStringLiteral("dd/MM/yyyy hh:mm:ss");
inline constexpr QChar SeparadorDecimal = u',';
inline constexpr QChar SeparadorMilhar = u'.';

// Makes the Brazilian locale the default of every widget and conversion.
inline void AplicarFormatosBrasileiros()
{
    QLocale br(QLocale::Portuguese, QLocale::Brazil);
    QLocale::setDefault(br);
}
