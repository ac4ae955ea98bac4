/*
 * Runs one gatehouse operation as a fixed sequence inside a transaction: lock the trip, read its
 * event into DM, validate, write, confirm. DM is the state the steps share, so validation and the
 * writing methods depend on the last read made under the lock. The caller fills the public fields
 * before Executar. An exception at any step leaves before the confirmation.
 */
#include "logistics/fleet/ServicoPortaria.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"

namespace {
const QString kFormatoDataPortaria = QStringLiteral("dd/MM/yyyy hh:mm:ss");
} // namespace

// Reads the event without a lock, so ValidarOperacao can already answer before Executar runs. For
// an entry or an undo the tipo is not used here, because codigo names the event itself.
TServicoPortaria::TServicoPortaria(TTipoViagem tipo, int codigo, TOperacaoPortaria operacao, TBancoDados *banco)
    : DM(banco), m_tipo(tipo), m_codigo(codigo), m_operacao(operacao)
{
    if (operacao != TOperacaoPortaria::Saida) DM.AbrirPorCodigo(codigo);
    else if (tipo == TTipoViagem::Carregamento) DM.AbrirPorCarregamento(codigo);
    else DM.AbrirPorOcorrencia(codigo);
}

// Judges only what DM holds at the moment of the call. An undo has no refusals. For an entry the
// order matters: the exit must exist before its time and odometer can serve as lower limits.
void TServicoPortaria::ValidarOperacao() const
{
    if (m_operacao == TOperacaoPortaria::Desfazer) return;
    if (Km < 0) throw Excecao(kMensagemKmInvalido);
    if (m_operacao == TOperacaoPortaria::Saida) {
        if (DM.SaidaRealizada()) throw Excecao(kMensagemJaSaiu);
        return;
    }
    if (!DM.SaidaRealizada()) throw Excecao(kMensagemNaoSaiu);
    if (DM.EntradaRealizada()) throw Excecao(kMensagemJaEntrou);
    const QDateTime saida = DM.Valor(QStringLiteral("portsaidahorario")).toDateTime();
    if (saida > DataHoraEvento)
        throw Excecao(QStringLiteral("A Data da Entrada deve ser Posterior à Data da Saída.\nData da Entrada: ") + DataHoraEvento.toString(kFormatoDataPortaria)
                      + QStringLiteral("\nData da Saída  : ") + saida.toString(kFormatoDataPortaria));
    // With an exit at 1200 km, an entry at 1199 is refused.
    const int kmSaida = DM.Valor(QStringLiteral("portsaidakm")).toInt();
    if (kmSaida > Km)
        throw Excecao(QStringLiteral("O KM da Entrada deve ser maior do que o KM da Saída.\nKM Entrada: %1\nKM Saída  : %2").arg(Km).arg(kmSaida));
}

// Gives the loading whose stamps follow this event, or 0 for an occurrence. On an exit m_codigo is
// the trip, so the constructor's type decides; otherwise m_codigo is the event's code and the trip
// must come from the row in DM.
int TServicoPortaria::carregamentoDoEvento() const
{
    if (m_operacao == TOperacaoPortaria::Saida) return m_tipo == TTipoViagem::Carregamento ? m_codigo : 0;
    return DM.Valor(QStringLiteral("porttipooper")).toString() == QLatin1String("C") ? DM.Valor(QStringLiteral("portcarcod")).toInt() : 0;
}

// Must run inside the open transaction, since the row locks last only until it ends. The trip's
// row is locked rather than the event's because before an exit there is no event row to lock.
void TServicoPortaria::BloquearViagem()
{
    const TConexaoServico &c = DM.conexao();
    if (m_operacao == TOperacaoPortaria::Saida) {
        // A loading must also belong to Empresa, so one of another company is reported as not
        // found.
        const bool existe =
            m_tipo == TTipoViagem::Carregamento
                ? !c.abrir(QStringLiteral("select 1 from car where carcod = :0 and carempparcod = :1 for update"), QVariantList{m_codigo, Empresa})->vazia()
                : !c.abrir(QStringLiteral("select 1 from portariaocorr where portocorrcod = :0 for update"), m_codigo)->vazia();
        if (!existe)
            throw Excecao(m_tipo == TTipoViagem::Carregamento ? QStringLiteral("Carregamento %1 não encontrado.").arg(m_codigo)
                                                              : QStringLiteral("Ocorrência de Portaria %1 não encontrada.").arg(m_codigo));
        // Read again after the lock: if another station registered the exit while this one waited,
        // DM now shows it and ValidarOperacao refuses the second.
        if (m_tipo == TTipoViagem::Carregamento) DM.AbrirPorCarregamento(m_codigo);
        else DM.AbrirPorOcorrencia(m_codigo);
        return;
    }
    // entry and undo name the event: its trip is locked first, then the event read again
    DM.AbrirPorCodigo(m_codigo);
    // Without an event there is no trip to lock; the undo then ends without writing.
    if (DM.Codigo() <= 0) return;
    if (DM.Valor(QStringLiteral("porttipooper")).toString() == QLatin1String("C"))
        c.executar(QStringLiteral("select 1 from car where carcod = :0 for update"), DM.Valor(QStringLiteral("portcarcod")));
    else
        c.executar(QStringLiteral("select 1 from portariaocorr where portocorrcod = :0 for update"), DM.Valor(QStringLiteral("portportocorrcod")));
    // The first read only told which trip to lock. The event may have changed during the wait, so
    // this second read is the one to validate.
    DM.AbrirPorCodigo(m_codigo);
}

void TServicoPortaria::Executar()
{
    // Refuses a negative odometer before a transaction is opened; ValidarOperacao repeats the test
    // for callers that use it alone.
    if (m_operacao != TOperacaoPortaria::Desfazer && Km < 0) throw Excecao(kMensagemKmInvalido);
    TTransacaoServico transacao(DM.conexao(), this);
    BloquearViagem();
    ValidarOperacao();
    switch (m_operacao) {
    case TOperacaoPortaria::Saida: RegistrarSaida(); break;
    case TOperacaoPortaria::Entrada: RegistrarEntrada(); break;
    case TOperacaoPortaria::Desfazer: DesfazerPortaria(); break;
    }
    transacao.confirmar();
}

// Copies the stamp from the portaria row, so the event must be written and DM must carry its code
// before the call. With limpar set, coluna is ignored and both stamps are emptied; otherwise a
// coluna other than "saida" means the entry.
void TServicoPortaria::AtualizarCarregamento(const QString &coluna, bool limpar)
{
    const int car = carregamentoDoEvento();
    if (car <= 0) return;
    // the stamps of the event just written (the server's, equal within the transaction)
    if (limpar)
        DM.conexao().executar(QStringLiteral("update car set carportariasaidahorariolan = null, carportariaentradahorariolan = null where carcod = :0"), car);
    else if (coluna == QLatin1String("saida"))
        DM.conexao().executar(QStringLiteral("update car set carportariasaidahorariolan = p.portsaidahorariolan from portaria p"
                                             " where carcod = :0 and p.portcod = :1"),
                              QVariantList{car, DM.Codigo()});
    else
        DM.conexao().executar(QStringLiteral("update car set carportariaentradahorariolan = p.portentradahorariolan from portaria p"
                                             " where carcod = :0 and p.portcod = :1"),
                              QVariantList{car, DM.Codigo()});
}

// Fills just one of the two trip columns: loading 57 is stored as type C with portcarcod 57 and a
// null portportocorrcod, occurrence 57 as type S the other way round.
void TServicoPortaria::RegistrarSaida()
{
    const bool carregamento = m_tipo == TTipoViagem::Carregamento;
    const int portcod = ValorInteiro(DM.conexao().valor(
        QStringLiteral("insert into portaria (portcod, portcadusuparcod, portcadhorario, portempparcod, portdes, porttipooper, portcarcod,"
                       " portportocorrcod, portveicod, portmotparcod, portsaidahorariolan, portsaidahorario, portsaidausuparcod, portsaidakm)"
                       " values (nextval('portaria_portcod_seq'), :0, localtimestamp, :1, :2, :3, :4, :5, :6, :7, localtimestamp, :8, :9, :10)"
                       " returning portcod"),
        QVariantList{CodigoOuNulo(Usuario), Empresa, Descricao, carregamento ? QStringLiteral("C") : QStringLiteral("S"),
                     carregamento ? QVariant(m_codigo) : QVariant(), carregamento ? QVariant() : QVariant(m_codigo), CodigoOuNulo(Veiculo),
                     CodigoOuNulo(Motorista), DataHoraEvento, Usuario, Km}));
    // DM is loaded with the new row because the steps below work on its current event.
    DM.AbrirPorCodigo(portcod);
    DM.Observacao = Observacao;
    DM.GravarObservacaoSaida();
    AtualizarCarregamento(QStringLiteral("saida"), false);
}

// Completes the row the exit created. DM is not read again, which is enough here: the update
// leaves the event's code, type and loading unchanged.
void TServicoPortaria::RegistrarEntrada()
{
    DM.conexao().executar(QStringLiteral("update portaria set portentradahorariolan = localtimestamp, portentradahorario = :0,"
                                         " portentradausuparcod = :1, portentradakm = :2, portaltusuparcod = :3, portalthorario = localtimestamp"
                                         " where portcod = :4"),
                          QVariantList{DataHoraEvento, Usuario, Km, CodigoOuNulo(Usuario), DM.Codigo()});
    DM.Observacao = Observacao;
    DM.GravarObservacaoEntrada();
    AtualizarCarregamento(QStringLiteral("entrada"), false);
}

// An event that is already gone makes the undo end quietly, without an error.
void TServicoPortaria::DesfazerPortaria()
{
    if (DM.Codigo() <= 0) return;
    AtualizarCarregamento(QString(), true);
    DM.conexao().executar(QStringLiteral("delete from portaria where portcod = :0"), DM.Codigo());
}
