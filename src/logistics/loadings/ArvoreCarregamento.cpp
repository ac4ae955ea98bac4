/*
 * Turns a sorted list of orders into a flat list of nodes, where parents and children refer to
 * each other by index, and keeps two running totals beside it: the loading being assembled and the
 * free orders. montar builds everything in one pass and must run before the marking calls have
 * nodes to work on. A mark goes down the branch through definirMarca, which moves totals at order
 * nodes alone, and then up through atualizarAncestrais, which recomputes the images above. The
 * anonymous helpers build the fixed-width pieces of text that TextoNo joins into columns.
 */
#include "logistics/loadings/ArvoreCarregamento.h"

#include <utility>

namespace {
// Eight digits with zeros in front, then blanks up to 10, so the description after it starts in a
// fixed column: 42 gives "00000042" and two blanks.
QString codigoArvore(int codigo) { return QStringLiteral("%1").arg(codigo, 8, 10, QLatin1Char('0')).leftJustified(10); }

// Appends the digits of n (>= 0), at least `minimo` of them (zeros in front).
void anexarDigitos(QString &t, long long n, int minimo = 1)
{
    // The digits come out last one first and are appended in reverse. The do-while makes n = 0
    // still give "0"; n = 5 with minimo 2 stores '5', '0' and appends "05".
    char16_t d[24];
    int k = 0;
    do {
        d[k++] = char16_t(u'0' + n % 10);
        n /= 10;
    } while (n > 0 && k < 24);
    while (k < minimo && k < 24) d[k++] = u'0';
    while (k > 0) t += QChar(d[--k]);
}

// "#,##0.00" right-aligned in 9, written digit by digit: the tree formats three values for each
// of its thousands of orders, and the generic Decimal text (with its intermediate strings) cost
// more than the rest of the node.
QString valorArvore(const Decimal &v)
{
    // Rounding comes before the split into whole part and cents, so both come from the same
    // figure. 1234.5 gives centavos 123450, inteiro 1234, and the text "1.234,50" with one blank
    // in front.
    const Decimal a = v.abs().arredondado(2);
    const long long centavos = (a * Decimal(100)).parteInteira();
    const long long inteiro = centavos / 100;
    QString grupos;
    anexarDigitos(grupos, inteiro);
    QString t;
    t.reserve(grupos.size() + grupos.size() / 3 + 5);
    // The sign is written from v, but only when the rounded value is not zero: -0.001 shows as
    // 0,00 without a minus.
    if (v.negativo() && !a.ehZero()) t += u'-';
    for (qsizetype i = 0; i < grupos.size(); ++i) {
        // A point goes in wherever a multiple of three digits is left: with "1234" that is at i =
        // 1, where three remain.
        if (i > 0 && (grupos.size() - i) % 3 == 0) t += u'.';
        t += grupos[i];
    }
    t += u',';
    anexarDigitos(t, centavos % 100, 2);
    return t.size() < 9 ? t.rightJustified(9) : t;
}

// "dd/mm/yyyy" left-aligned in 12.
QString dataArvore(const QDate &d)
{
    // An invalid date gives an empty text, hence 12 blanks that keep the columns after it in
    // place. Years outside 1 to 9999 do not fit the four digits written below and are left to Qt.
    if (!d.isValid() || d.year() < 1 || d.year() > 9999) return d.toString(QStringLiteral("dd/MM/yyyy")).leftJustified(12);
    QString t;
    t.reserve(12);
    anexarDigitos(t, d.day(), 2);
    t += u'/';
    anexarDigitos(t, d.month(), 2);
    t += u'/';
    anexarDigitos(t, d.year(), 4);
    t += QStringLiteral("  ");
    return t;
}
} // namespace

// With sinal = -1 the same call takes the totals out again, which is how a mark is undone.
void TTotaisArvore::somar(const TTotaisArvore &o, int sinal)
{
    pedidos += sinal * o.pedidos;
    entregas += sinal * o.entregas;
    valor += Decimal(sinal) * o.valor;
    peso += Decimal(sinal) * o.peso;
    volume += Decimal(sinal) * o.volume;
}

QString TArvoreCarregamento::TextoNo(Nivel nivel, const TPedidoArvore &p)
{
    switch (nivel) {
    case Rota: return QStringLiteral("ROTA: ") + codigoArvore(p.rota) + p.rotades;
    case Localidade: return QStringLiteral("LOCALIDADE: ") + codigoArvore(p.localidade) + p.locdes;
    case Cliente: return QStringLiteral("CLIENTE: ") + codigoArvore(p.cliente) + p.pardes + QStringLiteral("   FANTASIA: ") + p.parfan;
    case Pedido: break;
    }
    // An order without an invoice (nfnum below 1) gets no NF column, and its "PEDIDO:" has no
    // blank after it.
    const QString codigo = QStringLiteral("%1").arg(p.pvcod, 4, 10, QLatin1Char('0')).leftJustified(7);
    QString t = p.nfnum < 1 ? QStringLiteral("PEDIDO:") + codigo + QStringLiteral("EMP:") + QString::number(p.empresa) + QStringLiteral("  ")
                            : QStringLiteral("PEDIDO: ") + codigo + QStringLiteral("EMP:") + QString::number(p.empresa) + QStringLiteral("  NF:")
                                  + QStringLiteral("%1").arg(p.nfnum, 4, 10, QLatin1Char('0')).leftJustified(7);
    t += QStringLiteral("VALOR:") + valorArvore(p.valor) + QStringLiteral("  OPER:")
         + (QString::number(p.opnfcod) + QLatin1Char('-') + p.tipoOperacao).leftJustified(10) + QStringLiteral("DT:")
         + dataArvore(p.data) + QStringLiteral("QT.ITENS:")
         + QStringLiteral("%1").arg(p.itens, 3, 10, QLatin1Char('0')).leftJustified(5) + QStringLiteral("  PESO:") + valorArvore(p.peso)
         + QStringLiteral("  VOL:") + valorArvore(p.volume);
    return t;
}

TTotaisArvore TArvoreCarregamento::totaisPedido(const TPedidoArvore &p) const
{
    TTotaisArvore t;
    t.pedidos = 1;
    // The type is trimmed before the comparison, so "VE" followed by blanks still counts.
    t.entregas = p.tipoOperacao.trimmed() == QLatin1String("VE") ? 1 : 0;
    t.valor = p.valor;
    t.peso = p.peso;
    t.volume = p.volume;
    return t;
}

void TArvoreCarregamento::limpar()
{
    m_nos.clear();
    m_pedidos.clear();
    m_carregamento = {};
    m_livres = {};
}

void TArvoreCarregamento::montar(const QList<TPedidoArvore> &pedidos, int carcod)
{
    limpar();
    m_pedidos = pedidos;
    // read through a const view: the list stays shared with the caller's, not copied
    const QList<TPedidoArvore> &lista = m_pedidos;
    m_nos.reserve(lista.size() * 2);
    // Indices of the groups now open. A group is closed when its code changes from one row to the
    // next, so rows that are not sorted would open a second node for the same route, locality or
    // customer.
    int rota = -1, localidade = -1, cliente = -1;
    const TPedidoArvore *anterior = nullptr;
    for (int i = 0; i < lista.size(); ++i) {
        const TPedidoArvore &p = lista[i];
        // Returns an index and not a reference, because a later append may move the nodes in
        // memory. The parent must already be in the list, as its filhos is filled here.
        const auto abrir = [&](Nivel nivel, int codigo, int pai) {
            No n;
            n.nivel = nivel;
            n.codigo = codigo;
            n.texto = TextoNo(nivel, p);
            n.pai = pai;
            m_nos.append(std::move(n));
            const int indice = int(m_nos.size()) - 1;
            if (pai >= 0) m_nos[pai].filhos << indice;
            return indice;
        };
        bool novaLocalidade = false;
        if (!anterior || p.rota != anterior->rota) {
            rota = abrir(Rota, p.rota, -1);
            // Forces a new locality under the new route, even with the same code; that in turn
            // forces a new customer. Rows (1, 5, 9) and (2, 5, 9) make two full branches.
            localidade = -1;
        }
        if (localidade < 0 || p.localidade != anterior->localidade) {
            localidade = abrir(Localidade, p.localidade, rota);
            novaLocalidade = true;
        }
        bool novoCliente = false;
        if (novaLocalidade || p.cliente != anterior->cliente) {
            cliente = abrir(Cliente, p.cliente, localidade);
            novoCliente = true;
        }
        const int no = abrir(Pedido, p.pvcod, cliente);
        m_nos[no].pedido = i;
        TTotaisArvore t = totaisPedido(p);
        // a customer counts one delivery, by its first order
        TTotaisArvore doGrupo = t;
        doGrupo.entregas = novoCliente ? t.entregas : 0;
        for (int n : {rota, localidade, cliente}) m_nos[n].totais.somar(doGrupo);
        m_nos[no].totais = t;
        if (p.carcod == 0) m_livres.somar(doGrupo);
        // The test for carcod > 0 matters: without it a call with 0 would match the free orders
        // and bring them all marked.
        if (carcod > 0 && p.carcod == carcod) {
            m_nos[no].imagem = Marcado;
            m_carregamento.somar(t);
            atualizarAncestrais(no);
        }
        anterior = &p;
    }
}

QList<int> TArvoreCarregamento::raizes() const
{
    QList<int> r;
    for (int i = 0; i < m_nos.size(); ++i)
        if (m_nos[i].pai < 0) r << i;
    return r;
}

void TArvoreCarregamento::definirMarca(int no, bool marcar)
{
    // The reference stays valid through the recursion, since marking does not add or remove nodes.
    No &n = m_nos[no];
    if (n.nivel == Pedido) {
        if (n.imagem == Recusado) return;
        const bool marcado = n.imagem == Marcado;
        // An order already in the wanted state is left alone; otherwise marking a half-marked
        // branch would add its totals twice.
        if (marcado == marcar) return;
        n.imagem = marcar ? Marcado : Desmarcado;
        m_carregamento.somar(n.totais, marcar ? 1 : -1);
        m_livres.somar(n.totais, marcar ? -1 : 1);
        return;
    }
    for (int f : n.filhos) definirMarca(f, marcar);
    // A branch is marked when at least one child is, so one with nothing but refused orders stays
    // unmarked.
    bool algum = false;
    for (int f : n.filhos) algum = algum || m_nos[f].imagem == Marcado;
    n.imagem = algum ? Marcado : Desmarcado;
}

void TArvoreCarregamento::atualizarAncestrais(int no)
{
    for (int p = m_nos[no].pai; p >= 0; p = m_nos[p].pai) {
        bool algum = false;
        for (int f : m_nos[p].filhos) algum = algum || m_nos[f].imagem == Marcado;
        m_nos[p].imagem = algum ? Marcado : Desmarcado;
    }
}

void TArvoreCarregamento::marcarDesmarcar(int no)
{
    if (no < 0 || no >= m_nos.size() || m_nos[no].imagem == Recusado) return;
    // A partly marked branch shows as marked, so the first call clears it and the next one marks
    // all its orders that are not refused.
    definirMarca(no, m_nos[no].imagem != Marcado);
    atualizarAncestrais(no);
}

void TArvoreCarregamento::recusar(int pvcod)
{
    for (int i = 0; i < m_nos.size(); ++i) {
        No &n = m_nos[i];
        // The level is tested too, because a route, locality or customer may have the same code as
        // the order.
        if (n.nivel != Pedido || n.codigo != pvcod) continue;
        // Totals move only from the marked state, so refusing the same order again changes
        // nothing.
        if (n.imagem == Marcado) {
            m_carregamento.somar(n.totais, -1);
            m_livres.somar(n.totais);
        }
        n.imagem = Recusado;
        atualizarAncestrais(i);
    }
}

QList<int> TArvoreCarregamento::pedidosMarcados() const
{
    QList<int> r;
    for (const No &n : m_nos)
        if (n.nivel == Pedido && n.imagem == Marcado) r << n.codigo;
    return r;
}

QList<int> TArvoreCarregamento::pedidosNovosMarcados() const
{
    QList<int> r;
    for (const No &n : m_nos)
        if (n.nivel == Pedido && n.imagem == Marcado && m_pedidos[n.pedido].carcod == 0) r << n.codigo;
    return r;
}
