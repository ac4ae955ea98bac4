/*
 * Supplies the list statements for the code boxes and wires a box to its list button and its
 * description label. The two connections meet in editingFinished: the button emits it after a
 * choice, and the description refreshes on it, so a picked code and a typed one take the same
 * path.
 */
#include "logistics/loadings/ListasLogistica.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/search/PesquisarCodigo.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVariantList>

QString SQLListaVeiculo()
{
    return QStringLiteral("select veicod, veides, vei_capacidade, vei_volume from vei where veides like :0 order by veides");
}

QString SQLListaTransportadora()
{
    return QStringLiteral("select forparcod, pardes from forn join par on forparcod = parcod and parsit = 'A' and fortforcod = 'TR'"
                          " and pardes like :0 order by pardes");
}

QString SQLListaMotorista()
{
    return QStringLiteral("select motparcod, pardes from mot join par on motparcod = parcod and parsit = 'A' and pardes like :0 order by pardes");
}

QString SQLListaMunicipio(bool porUF)
{
    // The number of placeholders varies: with porUF the caller must bind the state after the
    // pattern, otherwise nothing more.
    return QStringLiteral("select muncod, mundes, munufsigla from mun where mundes like :0") +
           (porUF ? QStringLiteral(" and munufsigla = :1") : QString()) + QStringLiteral(" order by mundes");
}

QToolButton *BotaoListaCodigo(QWidget *pai, QLineEdit *codigo, const QString &nome, std::function<QString()> sql,
                              std::function<QVariantList()> parametros)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(nome);
    b->setText(QStringLiteral("..."));
    b->setFocusPolicy(Qt::NoFocus);
    QObject::connect(b, &QToolButton::clicked, codigo, [codigo, sql, parametros] {
        // Tested at the click, since the box may be locked after the button was created.
        if (codigo->isReadOnly() || !codigo->isEnabled()) return;
        // The statement and its parameters are also obtained at the click, so they follow the
        // window's current values. Setting a box's text from code does not emit editingFinished,
        // so it is raised by hand.
        if (PesquisarCodigoSemFonte({codigo}, {}, sql(), false, true, true, parametros ? parametros() : QVariantList{}))
            Q_EMIT codigo->editingFinished();
    });
    return b;
}

void LigarDescricaoCodigo(QLineEdit *codigo, QLabel *descricao, const QString &sqlDescricao, std::function<QVariantList()> parametros)
{
    QObject::connect(codigo, &QLineEdit::editingFinished, descricao, [codigo, descricao, sqlDescricao, parametros] {
        bool ok = false;
        const int c = codigo->text().trimmed().toInt(&ok);
        QStringList partes;
        if (ok && c > 0) {
            QVariantList valores{c};
            if (parametros) valores += parametros();
            const auto q = AbrirConsulta(sqlDescricao, valores);
            // Only the first row is used; columns "ABC" and "SP" read "ABC  SP".
            if (!q->vazia())
                for (int i = 0; i < q->quantidadeColunas(); ++i) partes << q->valor(i).toString().trimmed();
        }
        descricao->setText(partes.join(QStringLiteral("  ")));
    });
}
