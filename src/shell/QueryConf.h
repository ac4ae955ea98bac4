#pragma once
// The settings row of the logged company (`conf`), read once per login and read by every
// window through one typed accessor per column, named as the column:
//     DMConf->QueryConf.conf_usa_nfe()        // bool
//     DMConf->QueryConf.conflayoutrom()       // int
// A company without a row reads the typed empty values ("", 0, false, 01/01/1500, 00:00).
#include "framework/db/Consulta.h"
#include "framework/core/Decimal.h"
#include "shell/ColunasConf.h"
#include "shell/SenhaPar.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

class TBancoDados;

class TQueryConf {
public:
    using TipoConfFlag = bool;
    using TipoConfCodigo = QString;
    using TipoConfTexto = QString;
    using TipoConfInteiro = int;
    using TipoConfValor = Decimal;
    using TipoConfData = QDate;
    using TipoConfHora = QTime;
    using TipoConfSenha = SenhaPar;

    // Reads the row of the company ("select * from conf where confempparcod = :0").
    void abrir(int empresa, TBancoDados *banco = nullptr);
    void fechar();
    bool ativa() const { return m_consulta && m_consulta->ativa(); }
    // The company has a settings row.
    bool possuiRegistro() const { return ativa() && !m_consulta->vazia(); }
    int empresa() const { return m_empresa; }

#define ZV_ACESSOR_CONF(tipo, coluna) \
    TipoConf##tipo coluna() const { return ler##tipo(QStringLiteral(#coluna)); }
    ZV_COLUNAS_CONF(ZV_ACESSOR_CONF)
#undef ZV_ACESSOR_CONF

    // The value as a screen shows it: peer passwords masked.
    QString textoExibicao(const QString &coluna) const;
    // The columns the program knows, in order.
    static QStringList colunas();

private:
    QVariant valor(const QString &coluna) const;
    bool lerFlag(const QString &c) const { return valor(c).toString() == QLatin1String("S"); }
    QString lerCodigo(const QString &c) const { return valor(c).toString().trimmed(); }
    QString lerTexto(const QString &c) const { return valor(c).toString(); }
    int lerInteiro(const QString &c) const { return valor(c).toInt(); }
    Decimal lerValor(const QString &c) const;
    QDate lerData(const QString &c) const;
    QTime lerHora(const QString &c) const;
    SenhaPar lerSenha(const QString &c) const { return SenhaPar(valor(c).toString()); }

    std::unique_ptr<TConsulta> m_consulta;
    int m_empresa = 0;
};
