/*
 * Builds the toolbar and code rows shared by the sales report windows and supplies the customer
 * SELECTs for their lookups. Widgets are created under the window's body or the given parent and
 * handed back as pointers; only "&Sair" is connected here, so each window wires the other buttons
 * itself.
 */
#include "commercial/listings/ControlesRelatorioVendas.h"

#include "framework/forms/FormBase.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

BarraRelatorioVendas CriarBarraRelatorioVendas(TFormBase *janela, QBoxLayout *destino)
{
    BarraRelatorioVendas b;
    auto *barra = new QHBoxLayout;
    const auto botao = [&](const QString &texto, const char *nome) {
        auto *p = new QPushButton(texto, janela->corpo());
        p->setObjectName(QString::fromLatin1(nome));
        // Without a focus policy, a click on the button leaves the focus in the edit being filled
        // in.
        p->setFocusPolicy(Qt::NoFocus);
        janela->declararSemGravacao(p);
        barra->addWidget(p);
        return p;
    };
    b.imprimir = botao(QStringLiteral("&Imprimir"), "ToolButton1");
    b.exportar = botao(QStringLiteral("Exportar"), "tbExportar");
    b.ajuda = botao(QStringLiteral("A&juda"), "tbAjudaRelatorio");
    b.sair = botao(QStringLiteral("&Sair"), "tbSair");
    barra->addStretch(1);
    destino->addLayout(barra);
    QObject::connect(b.sair, &QPushButton::clicked, janela, &QWidget::close);
    return b;
}

// The three pointer references are outputs, overwritten with the new widgets. The returned layout
// belongs to no one until the caller adds it to another layout.
QHBoxLayout *LinhaCodigoRelatorioVendas(QWidget *pai, QLineEdit *&codigo, QToolButton *&botao, QLineEdit *&descricao, const char *nCodigo,
                                        const char *nBotao, const char *nDescricao)
{
    codigo = new QLineEdit(pai);
    codigo->setObjectName(QString::fromLatin1(nCodigo));
    // Nine digits always fit a 32-bit int: 999999999 is below 2147483647. The limit is on length
    // only; letters can still be typed.
    codigo->setMaxLength(9);
    codigo->setMaximumWidth(90);
    botao = new QToolButton(pai);
    botao->setObjectName(QString::fromLatin1(nBotao));
    botao->setText(QStringLiteral("..."));
    botao->setFocusPolicy(Qt::NoFocus);
    descricao = new QLineEdit(pai);
    descricao->setObjectName(QString::fromLatin1(nDescricao));
    descricao->setReadOnly(true);
    descricao->setFocusPolicy(Qt::NoFocus);
    auto *l = new QHBoxLayout;
    l->addWidget(codigo);
    l->addWidget(botao);
    l->addWidget(descricao, 1);
    return l;
}

QString SQLDescreverClienteRelatorioVendas()
{
    // A null parsit counts as active; without the coalesce, comparing null with 'I' would drop the
    // row. The list SELECT uses the same condition, so both accept the same customers.
    return QStringLiteral("select pardes from par join cli on cliparcod = parcod where cliparcod = :0 and coalesce(parsit, 'A') <> 'I'");
}

QString SQLListarClienteRelatorioVendas()
{
    return QStringLiteral("select cliparcod, pardes as \"Descrição\", parcnpjcpf as \"CPF\" from par join cli on cliparcod = parcod "
                          "where pardes like :0 and coalesce(parsit, 'A') <> 'I' order by pardes");
}
