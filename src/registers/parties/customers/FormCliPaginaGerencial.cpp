// The "Dados Gerenciais" page of the customer window: block, discounts, credit limit,
// situation, bank-slip values, default plan, benefit, portfolio, invoice operation, financial
// discount, invoice printing options, monthly fee and remittance. The managerial controls
// (ControlesGerenciais) change only for a user with the special privilege.
#include "framework/input/CompCtrl.h"
#include "framework/search/ControlesCodigo.h"
#include "framework/search/CriadorLookup.h"
#include "framework/crud/PainelCadastro.h"
#include "framework/session/Sessao.h"
#include "framework/input/VinculoCampo.h"
#include "registers/parties/party/ControlesParceiro.h"
#include "registers/parties/customers/FormCli.h"
#include "registers/parties/customers/FormCliControles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

using namespace FormCliControles;

// Fills two form columns side by side, using small local helpers that create a control, bind it to
// its column and note it in the lists that need it. Wrapping a control in gerencial is what puts
// it under the privilege; those left unwrapped, such as discount, interest and the monthly fee,
// are not added to ControlesGerenciais here. The numeric typing rules are attached at the very
// end, from the lists collected on the way.
void TFormCli::montarPaginaGerencial(QWidget *p)
{
    m_paginasCliente << p;
    auto *grade = new QGridLayout(p);
    auto *f = new QFormLayout;
    auto *f2 = new QFormLayout;
    grade->addLayout(f, 0, 0);
    grade->addLayout(f2, 0, 1);
    // Returns the widget it was given, so the call can stand inside addRow. The result is a plain
    // QWidget pointer, and a caller that needs the concrete type has to cast it back.
    auto gerencial = [this](QWidget *w) {
        ControlesGerenciais << w;
        return w;
    };
    // Every edit made by valor or inteiro is collected here; the two loops at the end turn
    // membership into a typing rule.
    QList<QLineEdit *> valores, inteiros;
    auto valor = [&](QWidget *dono, const char *nome, const char *campo) {
        QLineEdit *e = criarEditCliente(dono, QString::fromLatin1(nome), QString::fromLatin1(campo));
        valores << e;
        return e;
    };
    // Nine characters keep the largest entry at 999999999, which still fits a signed 32-bit
    // integer (2147483647).
    auto inteiro = [&](QWidget *dono, const char *nome, const char *campo) {
        QLineEdit *e = criarEditCliente(dono, QString::fromLatin1(nome), QString::fromLatin1(campo), 9);
        inteiros << e;
        return e;
    };
    auto data = [this](QWidget *dono, const char *nome, const char *campo) {
        QDateEdit *d = CriarCampoData(dono, QString::fromLatin1(nome));
        vincularPapel(d, QString::fromLatin1(campo));
        return d;
    };
    auto marcacao = [this](QWidget *dono, const char *nome, const char *texto, const char *campo) {
        QCheckBox *c = Marcacao(dono, nome, texto);
        vincularPapel(c, QString::fromLatin1(campo));
        return c;
    };
    // a code row whose list needs the privilege, kept in the window's members
    auto codigo = [&](const char *rotulo, const char *nome, const char *campo, const TSQLLookupCliente &sql, const char *descricao,
                      bool controleGerencial, QLineEdit *&edit, QLineEdit *&des) {
        // Creates the row and hands the code edit and its description back through the reference
        // parameters, so the caller's members are set when the call returns. The lookup is the
        // return value, for a caller that has to adjust it further.
        const TLinhaCodigo l = criarLinhaCodigo(p, QString::fromLatin1(nome), QString::fromLatin1(campo), false, sql,
                                                {QString::fromUtf8(descricao)});
        // The list button joins the managerial buttons in every case; controleGerencial decides
        // only about the code edit.
        BotoesListaGerenciais << l.lista;
        if (controleGerencial) gerencial(l.codigo);
        f2->addRow(QString::fromUtf8(rotulo), l.linha);
        edit = l.codigo;
        // Just one description name is passed above, so index 0 is the only one to read.
        des = l.descricoes[0];
        return l.lookup;
    };

    // block
    QGroupBox *bloqueio = Grupo(p, "GroupBloqueio", "Bloqueio");
    auto *fb = new QFormLayout(bloqueio);
    MemoBloqObs = new QPlainTextEdit(bloqueio);
    MemoBloqObs->setObjectName(QStringLiteral("MemoBloqObs"));
    MemoBloqObs->setMaximumHeight(60);
    vincularPapel(MemoBloqObs, QStringLiteral("clibloqobs"));
    // The closing loops handle only the collected line edits, so the memo gets its uppercase rule
    // on the spot.
    TCompCtrl::Create(MemoBloqObs)->MaiusculasSemAcento();
    fb->addRow(QStringLiteral("Observação"), MemoBloqObs);
    CheckBloqueado = marcacao(bloqueio, "CheckBloqueado", "Bloqueado", "clibloq");
    QCheckBox *automatico = marcacao(bloqueio, "CheckBloqueioAuto", "Bloqueio Automático", "clibloqauto");
    QCheckBox *negociacao = marcacao(bloqueio, "CheckNegociacao", "Em Negociação", "clinegociacao");
    // The casts give the braced list a single element type, QWidget *, which the loop needs in
    // order to deduce it.
    for (QWidget *w : {static_cast<QWidget *>(CheckBloqueado), static_cast<QWidget *>(automatico), static_cast<QWidget *>(negociacao)})
        gerencial(w);
    fb->addRow(QString(), Linha({CheckBloqueado, automatico, negociacao}));
    QDateEdit *dataBloqueio = data(bloqueio, "DBEditCliBloqD", "clibloqd");
    gerencial(dataBloqueio);
    QDateEdit *dataNegociacao = data(bloqueio, "DBEditCliDtNegociacao", "clidtnegociacao");
    // The negotiation date goes to the read-only controls instead of the managerial ones, so the
    // privilege list does not govern it, unlike the block date beside it.
    ControlesSomenteLeitura << dataNegociacao;
    fb->addRow(QStringLiteral("Data Bloqueio"), Linha({dataBloqueio, new QLabel(QStringLiteral("Data Negociação"), bloqueio), dataNegociacao}));
    f->addRow(bloqueio);

    // order conditions
    QLineEdit *desconto = valor(p, "DBEditCliPvDesc", "cli_pv_desc");
    QLineEdit *juros = valor(p, "DBEditCliPvJuros", "cli_pv_juros");
    QCheckBox *usaDescJuros = marcacao(p, "CheckUsaDescJuros", "Usa Desc/juros", "cli_usa_juros_desc");
    f->addRow(QStringLiteral("Desconto (%)"), Linha({desconto, new QLabel(QStringLiteral("Juros(%)"), p), juros, usaDescJuros}));
    f->addRow(QStringLiteral("% Bonif/Troca por Pedido"), valor(p, "DBEditCliBonif", "cli_perc_bon_troca_pv"));
    // The member is assigned first because gerencial returns a QWidget pointer, which could not be
    // stored in it without a cast.
    DBEditCliPz = inteiro(p, "DBEditCliPz", "clipz");
    f->addRow(QStringLiteral("Prazo Máximo p/ Venda"), gerencial(DBEditCliPz));

    // credit limit and what is left of it in the current company
    QGroupBox *limite = Grupo(p, "GroupLimite", "Limite de Crédito");
    auto *fl = new QFormLayout(limite);
    DBEditCliLim = valor(limite, "DBEditCliLim", "clilim");
    // The available amount is a display edit: no column is given for it here, whereas the limit
    // beside it is bound to clilim.
    EditLimDisponivel = CriarEditDescricao(limite, QStringLiteral("EditLimDisponivel"));
    EditLimDisponivel->setAlignment(Qt::AlignRight);
    // gerencial gives back the same object as a QWidget, so casting it to QLineEdit is valid; the
    // cast lets it stand in one list with its neighbours.
    fl->addRow(QStringLiteral("Valor"), Linha({static_cast<QLineEdit *>(gerencial(DBEditCliLim)), new QLabel(QStringLiteral("Valor Disponível"), limite),
                                               EditLimDisponivel}));
    QDateEdit *registro = data(limite, "DBEditCliLimD", "clilimd");
    QDateEdit *vencimento = data(limite, "DBEditCliLimDVenc", "clilimdvenc");
    gerencial(registro);
    gerencial(vencimento);
    fl->addRow(QStringLiteral("Dt.Registro"), Linha({registro, new QLabel(QStringLiteral("Dt.Venc"), limite), vencimento}));
    f->addRow(limite);

    // Each item carries the code as its data, "A" or "I", apart from the text shown, so a label
    // can be reworded without changing the code.
    ComboSituacao = Combo(p, "ComboSituacao", {{"Ativo", QStringLiteral("A")}, {"Inativo", QStringLiteral("I")}});
    // Bound through Painel directly, while the other controls of this page go through
    // vincularPapel or the creation helpers.
    Painel->vincular(ComboSituacao, QStringLiteral("parsit"));
    gerencial(ComboSituacao);
    f->addRow(QStringLiteral("Situação"), ComboSituacao);

    // bank slip and minimum values
    f2->addRow(QStringLiteral("Despesa Boleto"), gerencial(valor(p, "DBEditCliDespBol", "clidespbol")));
    f2->addRow(QStringLiteral("% Desc. Pontualidade"), gerencial(valor(p, "DBEditCliDescPontual", "cli_perc_desc_pontual_bol")));
    f2->addRow(QStringLiteral("Outras Despesas"), gerencial(valor(p, "DBEditCliODesp", "cliodesp")));
    f2->addRow(QStringLiteral("Valor Mínimo Boleto"), gerencial(valor(p, "DBEditCliValorMinBol", "cli_valorminbol")));
    f2->addRow(QStringLiteral("Valor Mínimo Pedido"), gerencial(valor(p, "DBEditCliValorMinPed", "cli_valorminped")));

    codigo("Plano de Pagamento", "DBEditCliPlano", "cli_plano_pagamento", LookupsCliente::PlanoPadrao(), "EditPlanoDes", true, DBEditCliPlano,
           EditPlanoDes);
    codigo("Benefício", "DBEditCliBenef", "clibenefcod", LookupsCliente::Beneficio(), "EditBenefDes", true, DBEditCliBenef, EditBenefDes);
    codigo("Carteira", "DBEditCliCart", "cliclicartcod", LookupsCliente::Carteira(), "EditCartDes", true, DBEditCliCart, EditCartDes);
    // With false, the code edit is not put among the managerial controls, although its list button
    // still is. This is the one row whose lookup is kept, because it needs an extra parameter
    // before it can be used.
    LookupOperacaoNF = codigo("Operação da Nota Fiscal", "DBEditCliOpNF", "cliopnfcod", LookupsCliente::OperacaoNotaFiscal(), "EditOpNFDes", false,
                              DBEditCliOpNF, EditOpNFDes);
    // the operations of the current company's layouts: the company is a bound value
    LookupOperacaoNF->ParametrosAdicionais = {EmpresaAtual};

    // financial discount and its base
    QLineEdit *percFin = valor(p, "DBEditCliPercFin", "cli_perc_fin");
    // The base is held as item data, "N" for the invoice or "P" for the products. Percentage and
    // base are both made managerial, so they are governed together.
    QComboBox *basePercFin = Combo(p, "ComboTipoPercFin", {{"Nota", QStringLiteral("N")}, {"Produtos", QStringLiteral("P")}});
    vincularPapel(basePercFin, QStringLiteral("cli_tipo_perc_fin"));
    gerencial(percFin);
    gerencial(basePercFin);
    f2->addRow(QStringLiteral("% Desc.Financeiro"), Linha({percFin, basePercFin}));

    QGroupBox *nfe = Grupo(p, "GroupNFE", "NFE");
    auto *fn = new QVBoxLayout(nfe);
    // A braced list is evaluated from left to right, so both check boxes already exist, in this
    // order, before the loop body first runs.
    for (QCheckBox *c : {marcacao(nfe, "CheckImprimeParcelas", "Imprime Parcelas na DANFE", "cliimprimeparcelasdanfe"),
                         marcacao(nfe, "CheckImprimeDataHoraSaida", "Imprime Data/Hora de Saída na DANFE", "cliimprimedatahorasaidadanfe")}) {
        gerencial(c);
        fn->addWidget(c);
    }
    f2->addRow(nfe);
    f2->addRow(QString(), marcacao(p, "CheckCalcDebCred", "Calcula Débito/Crédito", "clicalcdebcred"));

    QGroupBox *mensalidade = Grupo(p, "GroupMensalidade", "Mensalidade");
    auto *fm = new QFormLayout(mensalidade);
    // The three fields of this group use inteiro and so accept at most nine digits; none of them
    // is passed to gerencial.
    fm->addRow(QStringLiteral("Dia de Vencimento"), inteiro(mensalidade, "DBEditCliDiaVenc", "clidiavenc"));
    fm->addRow(QStringLiteral("Qtde. Licenças"), inteiro(mensalidade, "DBEditCliQtdeLicencas", "cliqtdelicencas"));
    fm->addRow(QStringLiteral("Qtde. RCAs"), inteiro(mensalidade, "DBEditCliQtdeRCAs", "cliqtdercas"));
    f2->addRow(mensalidade);
    f2->addRow(QString(), marcacao(p, "CheckUsaMultaRemessa", "Envia Juros e Multa na Remessa", "cli_usa_multa_remessa"));
    // Row 1 holds nothing. Giving it the stretch sends spare height below the two forms, which
    // then stay together at the top.
    grade->setRowStretch(1, 1);

    // These loops must remain after the last row: an edit added to either list later would be left
    // without its rule. The code edits come from criarLinhaCodigo and are in neither list.
    for (QLineEdit *e : valores) TCompCtrl::Create(e)->SomenteValorDecimal();
    for (QLineEdit *e : inteiros) TCompCtrl::Create(e)->SomenteNumeros();
}
