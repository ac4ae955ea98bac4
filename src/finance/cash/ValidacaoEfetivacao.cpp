/*
 * Turns the marked rows of the document list into plain structs and tests them against the
 * effectivation rules. DocumentosMarcados builds the list; each rule returns silently or throws.
 * The two chains at the end run the rules one after another, so the user sees only the first
 * failure. ValidarSelecao comes first in both because the other rules do not refuse a list for
 * being empty.
 */
#include "finance/cash/ValidacaoEfetivacao.h"

#include "framework/data/DataSet.h"
#include "framework/db/ConsultasSQL.h"

#include <QSet>

void ValidarSelecao(const QList<TDocumentoMarcado> &d)
{
    if (d.isEmpty()) throw Excecao(QStringLiteral("Selecione pelo menos um item para efetivação"));
}

void ValidarComESemContas(const QList<TDocumentoMarcado> &d, const TContextoValidacaoEfetivacao &c)
{
    if (!c.filtroPendentes) throw ExcecaoFiltroPendentes();
    // Comparing each row with the first is enough to prove that all of them agree.
    for (const TDocumentoMarcado &x : d)
        if (x.temConta != d.first().temConta)
            throw Excecao(QStringLiteral("Não é possível efetivar notas Com contas e Sem contas simultaneamente."));
}

void ValidarPendentesMesmaEmpresa(const QList<TDocumentoMarcado> &d, const TContextoValidacaoEfetivacao &c)
{
    if (!c.filtroPendentes) throw ExcecaoFiltroPendentes();
    for (const TDocumentoMarcado &x : d)
        if (x.empresa != d.first().empresa) throw Excecao(QStringLiteral("Não é possível efetivar notas de Empresas diferentes."));
}

void ValidarDevolucaoSimultanea(const QList<TDocumentoMarcado> &d)
{
    // Counts distinct numbers, not rows: number 50 marked twice passes even with a return credit,
    // while 50 and 51 are refused when either has one.
    QSet<int> numeros;
    bool devolucao = false;
    for (const TDocumentoMarcado &x : d) {
        numeros.insert(x.numero);
        devolucao = devolucao || x.creddevol > Decimal(0);
    }
    if (numeros.size() > 1 && devolucao) throw Excecao(QStringLiteral("Não é possível desdobrar notas com Devolução simultaneamente."));
}

void ValidarMesmaOrigem(const QList<TDocumentoMarcado> &d)
{
    for (const TDocumentoMarcado &x : d)
        if (x.tipo != d.first().tipo)
            throw Excecao(QStringLiteral("Selecione apenas documentos de uma mesma origem. (Somente Notas, somente CTe, somente Serviços)"));
}

void ValidarProtocoloNFe(const QList<TDocumentoMarcado> &d, const TContextoValidacaoEfetivacao &c)
{
    if (!c.usaNFe) return;
    QStringList faltam;
    // A row is listed only when its opnfesp equals its tipo, its opnfsta is not "G" and its
    // protocol is blank. The loop does not stop at the first, so the message names each such
    // document, as in "NF 120 - Empresa 1".
    for (const TDocumentoMarcado &x : d)
        if (x.opnfsta != QLatin1String("G") && x.opnfesp == x.tipo && x.nprotocolo.trimmed().isEmpty())
            faltam << QStringLiteral("%1 %2 - Empresa %3").arg(x.tipo).arg(x.numero).arg(x.empresa);
    if (!faltam.isEmpty())
        throw Excecao(QStringLiteral("Não é possível efetivar Itens que ainda não foram enviadas para receita.\r\n") + faltam.join(QStringLiteral("\r\n")));
}

void ValidarDesdobramentoSemContas(const QList<TDocumentoMarcado> &d)
{
    // Looks at the first row alone, which is enough once ValidarComESemContas has shown that all
    // rows agree; keep that order in the chain.
    if (!d.isEmpty() && !d.first().temConta)
        throw Excecao(QStringLiteral("Não é possível desdobrar notas Sem contas (Bonificação/Simples Remessa/Troca)."));
}

void ValidarEfetivarDocumentos(const QList<TDocumentoMarcado> &d, const TContextoValidacaoEfetivacao &c)
{
    ValidarSelecao(d);
    ValidarComESemContas(d, c);
    ValidarPendentesMesmaEmpresa(d, c);
    ValidarDevolucaoSimultanea(d);
    ValidarMesmaOrigem(d);
    ValidarProtocoloNFe(d, c);
}

// Unlike ValidarEfetivarDocumentos, this chain refuses documents without accounts, and it tests
// returns after the origin, so a selection failing both shows the origin message.
void ValidarAbrirDesdobramento(const QList<TDocumentoMarcado> &d, const TContextoValidacaoEfetivacao &c)
{
    ValidarSelecao(d);
    ValidarComESemContas(d, c);
    ValidarPendentesMesmaEmpresa(d, c);
    ValidarMesmaOrigem(d);
    ValidarDesdobramentoSemContas(d);
    ValidarDevolucaoSimultanea(d);
    ValidarProtocoloNFe(d, c);
}

QList<TDocumentoMarcado> DocumentosMarcados(const TDataSet &lista)
{
    QList<TDocumentoMarcado> r;
    // An inactive list, or one without a "chk" column, counts as nothing marked; ValidarSelecao
    // then raises its message.
    if (!lista.ativo()) return r;
    const auto campo = [&lista](const char *nome) { return lista.localizarCampo(QLatin1String(nome)); };
    const TCampo *chk = campo("chk");
    if (!chk) return r;
    // A column absent from the list gives an invalid QVariant, which becomes 0 or empty text below
    // instead of failing.
    const auto valor = [&lista](int linha, const TCampo *c) { return c ? lista.valorNaPosicao(linha, *c) : QVariant(); };
    for (int i = 0; i < lista.quantidadeRegistros(); ++i) {
        if (valor(i, chk).toString().trimmed() != QLatin1String("X")) continue;
        TDocumentoMarcado x;
        x.tipo = valor(i, campo("tipo")).toString().trimmed();
        x.empresa = valor(i, campo("empparcod")).toInt();
        x.codigo = valor(i, campo("codigo")).toInt();
        x.numero = valor(i, campo("numero")).toInt();
        // Only "N" means without account; null, blank or an absent column counts as having one.
        x.temConta = valor(i, campo("temconta")).toString().trimmed() != QLatin1String("N");
        const QVariant dev = valor(i, campo("creddevol"));
        x.creddevol = dev.isValid() && !dev.isNull() ? ValorDecimal(dev) : Decimal();
        x.nprotocolo = valor(i, campo("nprotocolo")).toString();
        x.opnfsta = valor(i, campo("opnfsta")).toString().trimmed();
        x.opnfesp = valor(i, campo("opnfesp")).toString().trimmed();
        r << x;
    }
    return r;
}

bool PerguntarFechamentoEfetivacao(const Decimal &total, const Decimal &aberto)
{
    // With a total of 100, an open amount of 40 asks; 100 (untouched) and 0 (finished) do not.
    return aberto > Decimal(0) && aberto != total;
}
