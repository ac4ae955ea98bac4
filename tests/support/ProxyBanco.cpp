/*
 * Relays database connections from a loopback TCP port to the server's Unix socket, and can cut
 * them as if the server had gone down. One thread accepts clients, pairs each with a server socket
 * of its own and copies bytes both ways, while the test's thread asks for drops and restores.
 * m_mutex guards the pairs, the listening socket and the trigger text between the two. A drop
 * closes the links and the listener; religar opens the listener again.
 */
#include "support/ProxyBanco.h"

#include "support/BancoTeste.h"

#include <QtGlobal>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

ProxyBanco::ProxyBanco()
{
    const QString pasta = qEnvironmentVariable("ZV_TEST_PGHOST");
    const QString portaPg = qEnvironmentVariable("ZV_TEST_PGPORT", QStringLiteral("5432"));
    // PostgreSQL names its socket file after the port: 5432 gives .s.PGSQL.5432 in the folder.
    m_socket = pasta + QStringLiteral("/.s.PGSQL.") + portaPg;
    abrirEscuta();
    m_thread = std::thread([this] { laco(); });
}

ProxyBanco::~ProxyBanco()
{
    m_parar = true;
    // Joined before the sockets are closed, as the closing here takes no lock and the thread would
    // still be using them.
    m_thread.join();
    fecharTudo();
    if (m_escuta >= 0) ::close(m_escuta);
}

QString ProxyBanco::parametrosConexao() const
{
    // Without TLS the statements cross the relay as plain text, which the trigger needs to find
    // its text in them.
    return QStringLiteral("host=127.0.0.1 port=%1 sslmode=disable dbname=%2 user=%3")
        .arg(m_porta)
        .arg(BancoTeste::nomeBanco(), qEnvironmentVariable("ZV_TEST_PGUSER", QStringLiteral("zorvane")));
}

void ProxyBanco::abrirEscuta()
{
    m_escuta = ::socket(AF_INET, SOCK_STREAM, 0);
    int um = 1;
    ::setsockopt(m_escuta, SOL_SOCKET, SO_REUSEADDR, &um, sizeof um);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(quint16(m_porta));
    if (::bind(m_escuta, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0 || ::listen(m_escuta, 16) != 0)
        throw std::runtime_error("relay: cannot listen");
    socklen_t n = sizeof a;
    ::getsockname(m_escuta, reinterpret_cast<sockaddr *>(&a), &n);
    // Keeps the port really bound, so that a later religar asks for the same one and the
    // connection parameters still hold.
    m_porta = ntohs(a.sin_port);
}

// Takes no lock itself: callers hold m_mutex or have already joined the thread.
void ProxyBanco::fecharTudo()
{
    for (auto &[cliente, servidor] : m_pares) {
        ::shutdown(cliente, SHUT_RDWR);
        ::close(cliente);
        ::close(servidor);
    }
    m_pares.clear();
}

void ProxyBanco::derrubarAoVer(const QByteArray &trecho)
{
    std::lock_guard<std::mutex> g(m_mutex);
    // An empty text disarms the trigger.
    m_gatilho = trecho;
}

void ProxyBanco::derrubar()
{
    std::lock_guard<std::mutex> g(m_mutex);
    m_derrubado = true;   // before the links drop: the workstation may look as soon as it sees them go
    fecharTudo();
    if (m_escuta >= 0) ::close(m_escuta);
    m_escuta = -1;
}

void ProxyBanco::religar()
{
    std::lock_guard<std::mutex> g(m_mutex);
    // Disarmed here so that the same statement, sent again after the restore, goes through.
    m_gatilho.clear();
    if (m_escuta < 0) abrirEscuta();
    m_derrubado = false;
}

void ProxyBanco::laco()
{
    char buffer[65536];
    while (!m_parar) {
        std::unique_lock<std::mutex> g(m_mutex);
        std::vector<pollfd> fds;
        if (m_escuta >= 0) fds.push_back({m_escuta, POLLIN, 0});
        for (auto &[c, s] : m_pares) {
            fds.push_back({c, POLLIN, 0});
            fds.push_back({s, POLLIN, 0});
        }
        // The lock is released while polling, so derrubar and religar need not wait for traffic.
        // The 20 ms limit lets the loop notice m_parar and a reopened listener.
        g.unlock();
        if (::poll(fds.data(), fds.size(), 20) <= 0) continue;
        g.lock();
        for (const pollfd &p : fds) {
            if (!(p.revents & (POLLIN | POLLHUP | POLLERR))) continue;
            if (p.fd == m_escuta) {
                const int cliente = ::accept(m_escuta, nullptr, nullptr);
                if (cliente < 0) continue;
                const int servidor = ::socket(AF_UNIX, SOCK_STREAM, 0);
                sockaddr_un u{};
                u.sun_family = AF_UNIX;
                const QByteArray caminho = m_socket.toLocal8Bit();
                qstrncpy(u.sun_path, caminho.constData(), sizeof u.sun_path);
                if (::connect(servidor, reinterpret_cast<sockaddr *>(&u), sizeof u) != 0) {
                    ::close(cliente);
                    ::close(servidor);
                    continue;
                }
                m_pares.emplace_back(cliente, servidor);
                continue;
            }
            // The pair is looked up again by descriptor because the list may have changed since
            // the poll; one no longer listed is ignored.
            for (size_t i = 0; i < m_pares.size(); ++i) {
                auto [cliente, servidor] = m_pares[i];
                if (p.fd != cliente && p.fd != servidor) continue;
                const bool doCliente = p.fd == cliente;
                const ssize_t n = ::read(p.fd, buffer, sizeof buffer);
                // End of stream or an error on either side closes both, so a link is never left
                // half open.
                if (n <= 0) {
                    ::close(cliente);
                    ::close(servidor);
                    m_pares.erase(m_pares.begin() + long(i));
                    break;
                }
                // Looks at the client's bytes alone, within one read, and before forwarding: the
                // server never receives the block holding the text.
                if (doCliente && !m_gatilho.isEmpty() && QByteArray::fromRawData(buffer, n).contains(m_gatilho)) {
                    // the server "stops" as this statement arrives
                    m_derrubado = true;
                    fecharTudo();
                    if (m_escuta >= 0) ::close(m_escuta);
                    m_escuta = -1;
                    break;
                }
                const int destino = doCliente ? servidor : cliente;
                ssize_t enviado = 0;
                // write may take part of the block: if 300 of 1000 bytes go out, the next call
                // starts at byte 300.
                while (enviado < n) {
                    const ssize_t w = ::write(destino, buffer + enviado, size_t(n - enviado));
                    if (w <= 0) break;
                    enviado += w;
                }
                break;
            }
            // After a drop the remaining poll results belong to closed sockets, so the round ends
            // and the list is built anew.
            if (m_derrubado) break;
        }
    }
}
