/*
 * Builds a small filter window and prints a customer list chosen by number of animals. The
 * constructor lays out the controls, Filtro turns their text into a checked filter, and
 * ToolButton1Click runs the query for that filter and hands names and values to the RAV report.
 * Nothing is kept between clicks, so each print reads the controls again.
 */
#include "commercial/listings/FrmRelCliQtdeAnimais.h"

#include "commercial/listings/ControlesRelatorioVendas.h"

#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/search/EscolhaSimples.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

TFrmRelCliQtdeAnimais::TFrmRelCliQtdeAnimais(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FrmRelCliQtdeAnimais"));
    setWindowTitle(QStringLiteral("Relatório Clientes X Produto."));
    auto *layout = new QVBoxLayout(corpo());
    const BarraRelatorioVendas barra = CriarBarraRelatorioVendas(this, layout);
    ToolButton1 = barra.imprimir;
    tbExportar = barra.exportar;
    tbAjuda = barra.ajuda;
    tbSair = barra.sair;

    auto *g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Cliente"), corpo()), 0, 0);
    auto *cliente = LinhaCodigoRelatorioVendas(corpo(), EditCli, bbCli, EditCliDes, "EditCli", "bbCli", "EditCliDes");
    g->addLayout(cliente, 0, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Qtde de Animais"), corpo()), 1, 0);
    ComboFlagV = new QComboBox(corpo());
    ComboFlagV->setObjectName(QStringLiteral("ComboFlagV"));
    ComboFlagV->addItems(ComparacoesCliQtdeAnimais());
    g->addWidget(ComboFlagV, 1, 1);
    EditQtdeAnimais = new QLineEdit(corpo());
    EditQtdeAnimais->setObjectName(QStringLiteral("EditQtdeAnimais"));
    EditQtdeAnimais->setMaximumWidth(120);
    // Takes up to 12 digits, then optionally a comma or point with up to 4 decimals: "1234,5"
    // passes and "1,23456" does not. Empty text matches too, so Filtro can receive it.
    EditQtdeAnimais->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,12}([.,][0-9]{0,4})?")), EditQtdeAnimais));
    g->addWidget(EditQtdeAnimais, 1, 2, Qt::AlignLeft);
    layout->addLayout(g);
    layout->addStretch(1);

    VincularLookupCodigo(EditCli, bbCli, SQLDescreverClienteRelatorioVendas(), SQLListarClienteRelatorioVendas(), {EditCliDes});
    connect(ToolButton1, &QPushButton::clicked, this, [this] { ToolButton1Click(); });
    resize(560, 200);
}

void TFrmRelCliQtdeAnimais::FormKeyDown(QObject *, int &, Qt::KeyboardModifiers) {}

void TFrmRelCliQtdeAnimais::FormKeyPress(QObject *, QChar &) {}

FiltroCliQtdeAnimais TFrmRelCliQtdeAnimais::Filtro() const
{
    // The comparison travels as the combo's index, so its meaning depends on the item order given
    // by ComparacoesCliQtdeAnimais.
    return FiltroCliQtdeAnimaisDigitado(EditCli->text(), EditQtdeAnimais->text(), ComboFlagV->currentIndex());
}

int TFrmRelCliQtdeAnimais::ToolButton1Click()
{
    FiltroCliQtdeAnimais f;
    try {
        f = Filtro();
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return 0;
    }
    int clientes = 0;
    // The lambda's return leaves just the lambda; clientes, captured by reference, then still
    // holds 0 for the method to return.
    ExecutarTratandoExcecao([&clientes, &f] {
        const TFiltroSQL sql = SQLCliQtdeAnimais(f);
        auto q = AbrirConsulta(sql.sql, QVariant(sql.valores));
        if (q->vazia()) {
            MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
            return;
        }
        QStringList nomes, valores;
        ParametrosCliQtdeAnimais(f, nomes, valores);
        // The two lists pair by position, so a name added here needs its value added at the same
        // place in valores.
        nomes << QStringLiteral("QtdeClientes");
        valores << QString::number(q->quantidadeLinhas());
        ImprimirRAV(QStringLiteral("RAV\\CliQtdeAnimais.RAV"), nomes, valores);
        // Set after ImprimirRAV returns, so an exception during printing does not count customers
        // as printed.
        clientes = q->quantidadeLinhas();
    });
    return clientes;
}
