// The lobby: the header with the wallet, the banners, the category tabs and the grid of games, and the
// footer. The wallet's pages are not its own: it only announces the taps that ask for them.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Account
import Parlour.Kit

Scene {
    id: lobby

    readonly property alias profile: profile
    // A 16:9 screen has no room beside the middle, so the header and the banner take less.
    readonly property bool narrow: width < 1500

    signal addCashClicked
    signal withdrawClicked
    signal historyClicked
    signal statementClicked
    signal referClicked
    signal supportClicked

    objectName: "lobby"
    // The middle of the header holds the wallet, which a message is often about: the toast shows at the foot,
    // over the links.
    toastBottom: height - Theme.edgeGap

    Profile {
        id: profile
    }

    // The header.
    EdgeBar {
        id: header

        z: 2

        Tappable {
            id: player

            objectName: "playerCard"
            x: Math.max(Theme.edgeGap, lobby.safe.x - 120)
            anchors.verticalCenter: parent.verticalCenter
            width: lobby.narrow ? 300 : 330
            height: 88
            text: "Profile"
            onClicked: profile.PopUpPanelOpen(Profile.Details)

            Avatar {
                id: picture

                anchors.verticalCenter: parent.verticalCenter
                size: 80
                image: profile.profilepic
                scale: player.down ? 0.94 : 1
            }

            Column {
                anchors.left: picture.right
                anchors.leftMargin: Theme.gap
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter

                Label {
                    objectName: "playerName"
                    width: parent.width
                    text: profile.name
                    size: Theme.buttonSize
                    weight: Font.ExtraBold
                }

                Caption {
                    objectName: "playerId"
                    text: profile.id
                }
            }
        }

        Row {
            x: Math.min(lobby.safe.x + lobby.safe.width + 80, lobby.width - Theme.edgeGap) - width
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.gap

            WalletPill {
                id: walletPill

                objectName: "wallet"
                anchors.verticalCenter: parent.verticalCenter
                width: lobby.narrow ? 272 : implicitWidth
                text: "₹" + profile.wallet
                glyph: "refresh"
                action: "Refresh wallet"
                onClicked: profile.UpdateWalletButton()

                Spinner {
                    anchors.right: parent.right
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    size: 56
                    visible: profile.RefreshWallet
                }
            }

            Button {
                objectName: "addCash"
                anchors.verticalCenter: parent.verticalCenter
                width: lobby.narrow ? 204 : 236
                text: "Add Cash"
                glyph: "plus"
                onClicked: lobby.addCashClicked()

                Picture {
                    anchors.centerIn: parent
                    z: -1
                    width: parent.width * 1.5
                    height: parent.height * 1.3
                    name: "kit/halo"
                    opacity: 0.3
                }
            }

            Button {
                objectName: "withdraw"
                anchors.verticalCenter: parent.verticalCenter
                width: lobby.narrow ? 190 : 216
                height: 74
                kind: "indigo"
                text: "Withdraw"
                glyph: "upload"
                onClicked: lobby.withdrawClicked()
            }

            RoundButton {
                objectName: "notificationsButton"
                anchors.verticalCenter: parent.verticalCenter
                glyph: "bell"
                text: "Notifications"
                onClicked: profile.notifications.open()
            }

            RoundButton {
                objectName: "settingsButton"
                anchors.verticalCenter: parent.verticalCenter
                glyph: "cog"
                text: "Settings"
                onClicked: profile.PopUpPanelOpen(Profile.Settings)
            }
        }
    }

    // The next banner waits at the screen's edge, half in the night.
    Item {
        readonly property var banners: SpriteManager.app_banner
        readonly property int count: banners.length

        x: carousel.x - width - Theme.gridGap
        y: carousel.y + 32
        width: 266
        height: carousel.height - 64
        visible: count > 1 && x + width > 3 * Theme.edgeGap
        Accessible.ignored: true

        Well {
            anchors.fill: parent
            radius: Theme.panelRadius
        }

        SpriteView {
            anchors.fill: parent
            anchors.margins: Theme.border
            image: parent.count > 1 ? parent.banners[(carousel.currentIndex + 1) % parent.count] : undefined
            radius: Theme.panelRadius - Theme.border
            crop: true
        }

        Rectangle {
            anchors.fill: parent
            radius: Theme.panelRadius
            gradient: Gradient {
                orientation: Gradient.Horizontal

                GradientStop {
                    position: 0
                    color: Qt.alpha(Theme.night, 0.92)
                }
                GradientStop {
                    position: 1
                    color: Qt.alpha(Theme.night, 0.5)
                }
            }
        }
    }

    BannerCarousel {
        id: carousel

        x: Math.max(lobby.safe.x, Theme.edgeGap)
        y: header.height + Theme.gap
        width: lobby.narrow ? 252 : 292
        height: 496
        banners: SpriteManager.app_banner
    }

    Tabs {
        id: tabs

        objectName: "category"
        x: carousel.x + carousel.width + Theme.gap
        y: carousel.y
        width: Math.min(naturalWidth, lobby.width - x - Theme.edgeGap)
        size: lobby.narrow ? Theme.bodySize : Theme.tabSize
        model: ["All", "Rummy", "Small Games", "Roulette", "Coin Games", "Slots"]
        currentIndex: profile.category
        onActivated: index => profile.ShowGames(index)
    }

    Flickable {
        id: games

        objectName: "games"
        x: tabs.x
        y: tabs.y + tabs.height + Theme.gap
        width: lobby.width - x
        height: 2 * Theme.tileHeight + Theme.gridGap
        contentWidth: grid.width + Theme.edgeGap
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Grid {
            id: grid

            columns: profile.columns
            spacing: Theme.gridGap

            Repeater {
                model: profile.games

                GameTile {
                    lobby: profile
                }
            }
        }
    }

    // The edge of the grid fades into the night as it runs under the screen's edge.
    Rectangle {
        anchors.right: parent.right
        y: games.y
        width: 60
        height: games.height
        visible: !games.atXEnd
        gradient: Gradient {
            orientation: Gradient.Horizontal

            GradientStop {
                position: 0
                color: "transparent"
            }
            GradientStop {
                position: 1
                color: Theme.night
            }
        }
    }

    EdgeBar {
        footer: true

        Row {
            anchors.centerIn: parent
            spacing: Theme.edgeGap

            Repeater {
                model: [["History", "clock"], ["Statement", "doc"], ["Refer", "refer"], ["Bonus", "gift"], ["Support", "help"]]

                FooterLink {
                    required property int index
                    required property var modelData

                    objectName: "footer" + modelData[0]
                    divided: index > 0
                    text: modelData[0]
                    glyph: modelData[1]
                    onClicked: {
                        switch (modelData[0]) {
                        case "History":
                            return lobby.historyClicked();
                        case "Statement":
                            return lobby.statementClicked();
                        case "Refer":
                            return lobby.referClicked();
                        case "Bonus":
                            return profile.rewards.DailyRewardButton();
                        case "Support":
                            return lobby.supportClicked();
                        }
                    }
                }
            }
        }
    }

    // The pop-ups are made when first opened.
    Later {
        when: profile.banner.banner_obj
        WelcomePopUp {
            manager: profile
        }
    }
    Later {
        when: profile.page === Profile.Details
        ProfilePopUp {
            manager: profile
        }
    }
    Later {
        when: profile.avatar_penal
        AvatarPopUp {
            manager: profile
        }
    }
    Later {
        when: profile.page === Profile.Password
        PasswordPopUp {
            manager: profile
        }
    }
    Later {
        when: profile.page === Profile.Kyc
        KycPopUp {
            manager: profile
        }
    }
    Later {
        when: profile.page === Profile.Bank
        BankPopUp {
            manager: profile
        }
    }
    Later {
        when: profile.page === Profile.Settings
        overFrames: true
        SettingsPopUp {
            manager: profile
        }
    }
    Later {
        when: profile.notifications.shown
        NotificationsPopUp {
            manager: profile.notifications
        }
    }
    Later {
        when: profile.rewards.dailyrewardpanel && !profile.banner.banner_obj
        DailyRewardsPopUp {
            manager: profile.rewards
            held: profile.banner.banner_obj
        }
    }
}
