/*
 * Defines how a supplier's representatives are read, looked up and stored, and installs the rules
 * that guard their dataset. The list and the code lookup take their display columns from one
 * helper, so a row looks the same whether it was loaded or has just been typed. The rules ask the
 * supplier's state and code through callbacks at the moment of each action.
 */
#include "registers/parties/suppliers/RepresentantesFornecedor.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/data/DataSet.h"
#include "framework/core/Excecao.h"
#include "framework/data/ExcecaoDataSet.h"
#include "framework/forms/Mensagem.h"

namespace {
const QString kFornecedor = QStringLiteral("fornrep_forparcod");
const QString kRepresentante = QStringLiteral("fornrep_repparcod");

// the six display columns of a representative's party row
QString colunasRepresentante(const QString &par)
{
    // The describe SELECT fills the columns after the code, so the names and order here must match
    // those of the dataset. Each coalesce keeps a null part from blanking the whole phone, and
    // trim removes the space left over: area code 41 with no number gives "41".
    return par + QStringLiteral(".pardes as rep_des, ") + par + QStringLiteral(".parfan as rep_fan, ") +
           QStringLiteral("trim(coalesce(%1.pardddcel, '') || ' ' || coalesce(%1.parcel, '')) as rep_cel, "
                          "trim(coalesce(%1.pardddfone, '') || ' ' || coalesce(%1.parfone, '')) as rep_fone, "
                          "trim(coalesce(%1.pardddfax, '') || ' ' || coalesce(%1.parfax, '')) as rep_fax, ")
               .arg(par) +
           par + QStringLiteral(".paremail as rep_email");
}
} // namespace

QString SelecaoRepresentantesFornecedor()
{
    return QStringLiteral("select fornrep.*, ") + colunasRepresentante(QStringLiteral("reppar")) +
           QStringLiteral(" from fornrep join par reppar on reppar.parcod = fornrep_repparcod where fornrep_forparcod = :0 "
                          "order by reppar.pardes");
}

TAtualizacaoSQL AtualizacaoRepresentantesFornecedor()
{
    // The rep_ columns are left out because they belong to the party's row and are not stored in
    // fornrep.
    return AtualizacaoTabela(QStringLiteral("fornrep"), {kFornecedor, kRepresentante}, {kFornecedor, kRepresentante});
}

QString SQLDescricaoRepresentante()
{
    return QStringLiteral("select ") + colunasRepresentante(QStringLiteral("par")) +
           QStringLiteral(" from rep join par on parcod = repparcod where repparcod = :0");
}

QString SQLListaRepresentantes()
{
    return QStringLiteral("select repparcod as Codigo, par.pardes as Descricao, par.parfan as Fantasia, "
                          "trim(coalesce(par.pardddcel, '') || ' ' || coalesce(par.parcel, '')) as Celular, "
                          "trim(coalesce(par.pardddfone, '') || ' ' || coalesce(par.parfone, '')) as Fone, "
                          "trim(coalesce(par.pardddfax, '') || ' ' || coalesce(par.parfax, '')) as Fax, par.paremail as Email "
                          "from rep join par on parcod = repparcod where par.pardes like :0 order by par.pardes");
}

QString PerguntaRetirarRepresentante(const QString &nome)
{
    return QStringLiteral("Tem certeza que deseja retirar \r\no Representante :") + nome + QStringLiteral(" deste fornecedor?");
}

// The handlers keep their own copies of the callbacks, so whatever those refer to must live as
// long as the dataset can still fire them. Assigning the handlers replaces any set before on the
// same events.
void InstalarRegrasRepresentantes(TDataSet &q, std::function<bool()> fornecedorEmEdicao, std::function<int()> codigoFornecedor)
{
    q.antesInserir = [fornecedorEmEdicao](TDataSet &) {
        if (!fornecedorEmEdicao()) throw Abortar();
    };
    // The code is asked for on each new row, not at installation, when the supplier may be a
    // different one or have none.
    q.aoNovoRegistro = [codigoFornecedor](TDataSet &ds) { ds.campo(kFornecedor).definirValor(codigoFornecedor()); };
    q.antesGravar = [](TDataSet &ds) {
        TCampo &rep = ds.campo(kRepresentante);
        // The checks run from the cheapest up to the row scan, and the first to fail stops the
        // post with its own message, naming the field at fault.
        if (rep.inteiro() <= 0)
            throw TExcecaoDataSet(QStringLiteral("O código do representante não pode ser menor ou igual a zero."), &rep);
        if (!ExisteRegistro(QStringLiteral("select repparcod from rep where repparcod = :0"), rep.inteiro()))
            throw TExcecaoDataSet(QStringLiteral("Código \"Cod.Rep\" inexistente!"), &rep);
        // the same representative twice for one supplier
        for (int i = 0; i < ds.quantidadeRegistros(); ++i) {
            // The row being posted would always match itself, so it is skipped. If rows 0 to 2
            // hold 7, 9 and 7 and row 2 is being posted, row 0 raises the error.
            if (i == ds.posicao()) continue;
            if (ds.valorNaPosicao(i, rep).toInt() == rep.inteiro())
                throw TExcecaoDataSet(QStringLiteral("Representante já informado para este fornecedor."), &rep);
        }
    };
    q.antesExcluir = [fornecedorEmEdicao](TDataSet &ds) {
        // The state is tested before the question, so nobody is asked to confirm a removal that
        // would be refused anyway. Any answer but mrYes cancels the deletion.
        if (!fornecedorEmEdicao()) throw Abortar();
        if (MostrarMensagem(PerguntaRetirarRepresentante(ds.campo(QStringLiteral("rep_des")).texto()), tmConfirmacao) != mrYes)
            throw Abortar();
    };
}
