/*
 * Lets the user maintain the columns of the price books and asks for confirmation before a changed
 * day count is saved. The constructor binds the controls to the fields and sets up deletion,
 * search and listing. The save compares the day count first, then posts the record and marks the
 * price rebuild in one transaction.
 */
#include "pricing/registers/FormCLP.h"

#include "framework/crud/ControleCRUD.h"
#include "framework/crud/PainelCadastro.h"
#include "framework/crud/TratamentoGravacao.h"
#include "framework/db/ControleTransacao.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/CompCtrl.h"
#include "pricing/registers/Marcacao.h"

#include <QCheckBox>
#include <QLineEdit>


TFormCLP::TFormCLP(QWidget *pai) : TFormCRUDModulo(QStringLiteral("formclp"), pai)
{
    setObjectName(QStringLiteral("FormCLP"));
    setWindowTitle(QStringLiteral("Manutenção das Colunas do Livro de Preços"));
    definirTitulo(QStringLiteral("Cadastro de Colunas do Livro de Preços"));
    definirTopicoAjuda(TopicoAjudaColunas);

    DBEdit1 = Painel->adicionarCampo(QStringLiteral("DBEdit1"), QStringLiteral("Descrição"), QStringLiteral("clpdes"), 40);
    DBEdit2 = Painel->adicionarCampo(QStringLiteral("DBEdit2"), QStringLiteral("Qtde. de Dias"), QStringLiteral("clpqtdedias"), 9);
    DBCheckImprimir = CriarMarcacao(Painel, QStringLiteral("DBCheckImprimir"), QStringLiteral("Imprimir no Livro de Preço"), QStringLiteral("clp_impr_lp"));
    DBCheckComercializar = CriarMarcacao(Painel, QStringLiteral("DBCheckComercializar"), QStringLiteral("Comercializar"), QStringLiteral("clpcom"));
    DBCheckForcaVendas = CriarMarcacao(Painel, QStringLiteral("DBCheckForcaVendas"), QStringLiteral("Comercializar no Força de Vendas"),
                                  QStringLiteral("clpcomav"));
    // CriarMarcacao makes and binds a box but gives it no row of its own, so each one is placed
    // here.
    Painel->adicionarLinha(QString(), {DBCheckImprimir});
    Painel->adicionarLinha(QString(), {DBCheckComercializar});
    Painel->adicionarLinha(QString(), {DBCheckForcaVendas});

    TCompCtrl::Create(DBEdit1)->MaiusculasSemAcento();
    TCompCtrl::Create(DBEdit2)->SomenteNumeros();

    ConfigurarExclusao(QStringLiteral("clpdes"), QStringLiteral("a Coluna do Livro de Preço"));
    // Search and listing go by day count, so the columns appear from the shortest term to the
    // longest, not by name.
    ConfigurarBusca(QStringLiteral("select clpcod,clpdes,clp_impr_lp from clp where clpdes like :0 order by clpqtdedias"),
                    QStringLiteral("clpdes"));
    ConfigurarListagem(QStringLiteral("Colunas do Livro de Preços"), QStringLiteral("select clpcod,clpdes from clp order by clpqtdedias"));
    definirDica(QStringLiteral("tbListagem"), QStringLiteral("Listagem de Colunas do Livro de Preços"));
}

void TFormCLP::tbGravarClick()
{
    if (!exigirDireito(direitoGravacao())) return;
    // The comparison with the stored day count has to come before the post, which makes the two
    // equal. Any answer but yes returns with nothing written and the record still in edit.
    if (DM->diasAlterados()
        && MostrarMensagem(QStringLiteral("A alteração na quantidade de dias da coluna resultará num recalculo dos preço. "
                                          "O processo pode levar alguns minutos. Tem certeza que deseja continuar?"),
                           tmConfirmacao)
               != mrYes)
        return;
    ExecutarGravacao([this] {
        // The post and the mark stand or fall together: a new day count must not be kept without
        // the rebuild it calls for.
        TControleTransacao::Executar(this, [this] {
            controle()->Gravar();
            // This must follow Gravar, as it acts on what the post found out about the day count.
            DM->MarcarRefazerPrecos();
        });
    });
}
